#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Points the application-data folder ($XDG_DATA_HOME) at a folder of the
// test for the life of the object, then puts the earlier value back.
class ScopedDataHome {
  public:
    explicit ScopedDataHome(const std::string& folder)
    {
        if (const char* before = std::getenv("XDG_DATA_HOME"))
            m_before = before;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~ScopedDataHome()
    {
        if (m_before)
            setenv("XDG_DATA_HOME", m_before->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

  private:
    std::optional<std::string> m_before;
};
