// The "Scale Model" button of the draw toolbar.
#include "ui/CFrmMain.h"
#include "ui/CFrmModelScale.h"

#include "base/Platform.h"

void CFrmMain::tBtnScale_Click()
{
    // Without a user the dialog could only be cancelled: nothing changes.
    if (vn::NonInteractive())
        return;
    if (m_frmModelScale == nullptr)
        m_frmModelScale = new CFrmModelScale(*objC2DCalculation, this);
    m_frmModelScale->LoadValues();
    m_frmModelScale->exec();
}
