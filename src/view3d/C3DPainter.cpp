// Fixed-function OpenGL drawing of the 3D view's scene.
#include "view3d/C3DPainter.h"

#include "engine/C2DCalculation.h"
#include "model/records/CReservoirData.h"
#include "view3d/C3DScene.h"
#include "view3d/SceneColours.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <tuple>
#include <vector>

namespace vn::view3d {

namespace {

constexpr int kWellSlices = 15;
constexpr int kWellStacks = 15;
constexpr int kIntervalStacks = 5;

std::array<uint8_t, 128> MakeStipple()
{
    std::array<uint8_t, 128> pattern{};
    for (std::size_t row = 0; row < 32; ++row)
        for (std::size_t byte = 0; byte < 4; ++byte)
            pattern[row * 4 + byte] = row % 2 == 0 ? 0xAA : 0x55;
    return pattern;
}

GLenum FrontFace(int32_t orientation)
{
    return orientation == C3DScene::kClockwise ? GL_CW : GL_CCW;
}

void EmitPolygon(const POLYGON& polygon)
{
    glBegin(GL_POLYGON);
    for (const VERTEX& v : polygon.pVertices)
        glVertex3d(v.x, v.y, v.z);
    glEnd();
}

// A filled face as the triangles of a fan from its first corner, inside a run
// of triangles the caller has begun: the fan is how a polygon is filled, and
// one run for many faces lets the driver draw them together instead of one
// polygon at a time.
void EmitFan(const POLYGON& polygon)
{
    glNormal3d(polygon.Normal.x, polygon.Normal.y, polygon.Normal.z);
    const std::vector<VERTEX>& corners = polygon.pVertices;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        for (const VERTEX& v : {corners[0], corners[i], corners[i + 1]})
            glVertex3d(v.x, v.y, v.z);
    }
}

// A cylinder along +Z from 0 to `length`, as a display list.
void CompileCylinder(unsigned list, GLUquadric* quadric, double radius, double length, int stacks,
                     bool outline)
{
    glNewList(list, GL_COMPILE);
    if (outline) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glDisable(GL_LIGHTING);
    }
    gluCylinder(quadric, radius, radius, length, kWellSlices, stacks);
    if (outline) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_LIGHTING);
    }
    glEndList();
}

} // namespace

const std::array<uint8_t, 128>& PolygonStipple()
{
    static const std::array<uint8_t, 128> pattern = MakeStipple();
    return pattern;
}

void C3DPainter::InitRenderState()
{
    glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    const GLfloat specular[] = {0.0F, 0.0F, 0.0F, 1.0F};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0F);
    glMaterialf(GL_BACK, GL_SHININESS, 0.0F);
    const GLfloat ambient[] = {0.75F, 0.75F, 0.75F, 1.0F};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // At the eye: set while the model-view is the identity.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat position[] = {0.0F, 0.0F, 0.0F, 1.0F};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glShadeModel(GL_FLAT);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}

void C3DPainter::CsGLSetColour(int index)
{
    const SceneColour c = ColourOf(index);
    const GLfloat material[] = {c.r, c.g, c.b, c.a};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glColor4f(c.r, c.g, c.b, c.a);
}

void C3DPainter::CsGLSetViewport(int width, int height, double fov)
{
    const double aspect = height > 0 ? static_cast<double>(width) / height : 0.0;
    glViewport(0, 0, width, height);
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0F);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fov, aspect, 1.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void C3DPainter::CsGLCompileScene(const C3DScene& scene, const CReservoirData& rt)
{
    CsGLDelete();
    CompileReservoir(scene, rt);
    CompileWell(scene);
}

void C3DPainter::CompileReservoir(const C3DScene& scene, const CReservoirData& rt)
{
    iReservoirList = glGenLists(1);
    glNewList(iReservoirList, GL_COMPILE);
    glPolygonStipple(PolygonStipple().data());
    if (rt.iCsGLViewType == C3DScene::kWireFrameView) {
        CompileWireFrame(scene, rt.bCsGLHiddenLineRemoval);
    } else {
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        CompileFilledFaces(scene);
    }
    glDisable(GL_POLYGON_STIPPLE);
    glEnable(GL_LIGHTING);
    glEndList();
}

void C3DPainter::CompileFilledFaces(const C3DScene& scene)
{
    // A material switched off leaves a gap.
    std::vector<const POLYGON*> faces;
    for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get()) {
        if (p->bActive)
            faces.push_back(p);
    }
    // The depth test decides what is seen, so the order of the faces does not
    // matter: grouped by stipple, colour and winding, each group is one run of
    // triangles with its states set once, which the driver draws together.
    const auto state = [](const POLYGON* p) {
        return std::tuple(p->iType, p->iColour, p->iOrientation);
    };
    std::stable_sort(faces.begin(), faces.end(),
                     [&state](const POLYGON* a, const POLYGON* b) { return state(a) < state(b); });
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const POLYGON& face = *faces[i];
        if (i == 0 || state(faces[i - 1]) != state(&face)) {
            if (i > 0)
                glEnd();
            if (face.iType == C3DScene::kStippledFace)
                glEnable(GL_POLYGON_STIPPLE);
            else
                glDisable(GL_POLYGON_STIPPLE);
            CsGLSetColour(face.iColour);
            glFrontFace(FrontFace(face.iOrientation));
            glBegin(GL_TRIANGLES);
        }
        EmitFan(face);
    }
    if (!faces.empty())
        glEnd();
}

void C3DPainter::CompileWireFrame(const C3DScene& scene, bool hiddenLineRemoval)
{
    glDisable(GL_CULL_FACE);
    for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get()) {
        // A material switched off leaves a gap.
        if (!p->bActive)
            continue;
        glFrontFace(FrontFace(p->iOrientation));
        if (hiddenLineRemoval) {
            CsGLSetColour(kBackgroundColour);
            glEnable(GL_LIGHTING);
            glEnable(GL_LIGHT0);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.0F, 1.0F);
            glNormal3d(p->Normal.x, p->Normal.y, p->Normal.z);
            EmitPolygon(*p);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        CsGLSetColour(kInverseBackgroundColour);
        glDisable(GL_LIGHTING);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glEnable(GL_LINE_SMOOTH);
        EmitPolygon(*p);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

void C3DPainter::CompileWell(const C3DScene& scene)
{
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    iWellList = glGenLists(1);
    CompileCylinder(iWellList, quadric, scene.dWellRadius, scene.dWellLength, kWellStacks, false);
    iOpenLists = static_cast<int>(scene.OpenIntervals.size());
    if (iOpenLists > 0) {
        iOpenList = glGenLists(iOpenLists);
        for (int i = 0; i < iOpenLists; ++i)
            CompileCylinder(iOpenList + static_cast<unsigned>(i), quadric, scene.dWellRadius,
                            scene.OpenIntervals[static_cast<std::size_t>(i)][1], kIntervalStacks,
                            false);
    }
    iRadialCompositeList = glGenLists(1);
    CompileCylinder(iRadialCompositeList, quadric, scene.dRadialComposite, scene.dWellLength,
                    kWellStacks, true);
    iDamageRadiusList = glGenLists(1);
    CompileCylinder(iDamageRadiusList, quadric, scene.dDamageRadius, scene.dWellLength, kWellStacks,
                    true);
    gluDeleteQuadric(quadric);
}

void C3DPainter::CsGLDelete()
{
    for (unsigned* list :
         {&iReservoirList, &iWellList, &iRadialCompositeList, &iDamageRadiusList}) {
        if (*list != 0)
            glDeleteLists(*list, 1);
        *list = 0;
    }
    if (iOpenList != 0)
        glDeleteLists(iOpenList, iOpenLists);
    iOpenList = 0;
    iOpenLists = 0;
}

void C3DPainter::CsGLDrawScene(const C3DScene& scene, const CReservoirData& rt,
                               const Camera& camera) const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(camera.fov, camera.aspect, camera.zNear, camera.zFar);
    glScaled(1.0, camera.verticalScale, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0F);
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gluLookAt(camera.eye[0], camera.eye[1], camera.eye[2], camera.target[0], camera.target[1],
              camera.target[2], 0.0, 1.0, 0.0);
    glTranslated(camera.centre[0], camera.centre[1], camera.centre[2]);
    glRotated(rt.dViewAngle.x, 1.0, 0.0, 0.0);
    glRotated(rt.dViewAngle.y, 0.0, 1.0, 0.0);
    glRotated(rt.dViewAngle.z, 0.0, 0.0, 1.0);
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);

    if (rt.iCsGLViewType == C3DScene::kTransparentView)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (iReservoirList != 0)
        glCallList(iReservoirList);
    DrawWell(scene, rt);
    glPopMatrix();
    glFinish();
    glFlush();
}

void C3DPainter::DrawWell(const C3DScene& scene, const CReservoirData& rt) const
{
    if (iWellList == 0)
        return;
    glClipPlane(GL_CLIP_PLANE0, scene.dClipPlane0.data());
    glClipPlane(GL_CLIP_PLANE1, scene.dClipPlane1.data());
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_STIPPLE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // The open intervals lie on the well's own surface: drawn later, they
    // win where the depths are equal.
    glDepthFunc(GL_LEQUAL);
    glPushMatrix();
    glTranslated(scene.dWellX, scene.dWellY, scene.dWellZ);
    if (scene.iWellOrientation != 1) {
        // Cut at the reservoir's top and base.
        glEnable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
        glRotated(360.0 - scene.dWellAzimuth, 0.0, 1.0, 0.0);
        glRotated(90.0 + scene.dWellDeviation, 1.0, 0.0, 0.0);
    } else {
        glRotated(180.0 - scene.dWellAzimuth, 0.0, 1.0, 0.0);
    }
    glPushMatrix();
    CsGLSetColour(5);
    glCallList(iWellList);
    glScaled(rt.dWellZoom, rt.dWellZoom, 1.0);
    CsGLSetColour(3);
    for (int i = 0; i < iOpenLists; ++i) {
        const double start = scene.OpenIntervals[static_cast<std::size_t>(i)][0];
        glTranslated(0.0, 0.0, start);
        glCallList(iOpenList + static_cast<unsigned>(i));
        glTranslated(0.0, 0.0, -start);
    }
    CsGLSetColour(27);
    glCallList(iDamageRadiusList);
    glPopMatrix();
    CsGLSetColour(42);
    glCallList(iRadialCompositeList);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glDepthFunc(GL_LESS);
    glPopMatrix();
}

void RebuildScene(C3DScene& scene, C3DPainter& painter, C2DCalculation& engine, int width,
                  int height, double fov)
{
    C3DPainter::InitRenderState();
    scene.CsGLRemovePolygons();
    C3DPainter::CsGLSetViewport(width, height, fov);
    scene.CsGLSetScene(engine, engine.RTData->iCsGLViewType);
    painter.CsGLCompileScene(scene, *engine.RTData);
}

} // namespace vn::view3d
