// Fixed-function OpenGL drawing of the 3D view's scene.
#include "view3d/C3DPainter.h"

#include "engine/C2DCalculation.h"
#include "model/records/CReservoirData.h"
#include "view3d/C3DScene.h"
#include "view3d/SceneColours.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <vector>

namespace vn::view3d {

namespace {

// 15 slices round every cylinder, and 15 stacks along the well and its outlines or 5 along an open
// interval.
constexpr int kWellSlices = 15;
constexpr int kWellStacks = 15;
constexpr int kIntervalStacks = 5;

// Even and odd rows take complementary bytes, 4 bytes for each 32-pixel row, so each row's pattern
// is the row above shifted by one pixel.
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

void EmitLines(const std::vector<std::array<VERTEX, 2>>& lines)
{
    glBegin(GL_LINES);
    for (const auto& [a, b] : lines) {
        glVertex3d(a.x, a.y, a.z);
        glVertex3d(b.x, b.y, b.z);
    }
    glEnd();
}

// A cylinder along +Z from 0 to `length`, as a display list.
void CompileCylinder(unsigned list, GLUquadric* quadric, double radius, double length, int stacks,
                     bool outline)
{
    // The list records the mode and lighting switches too: an outline cylinder draws as unlit
    // lines and leaves fill mode and lighting on for what follows.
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
    // Built on the first call only; every later call returns the same array.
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
    // One colour per face, matching the single normal CompileFilledFaces gives each polygon; back
    // faces are culled, with each group's front winding set by glFrontFace.
    glShadeModel(GL_FLAT);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}

void C3DPainter::CsGLSetColour(int index)
{
    const SceneColour c = ColourOf(index);
    const GLfloat material[] = {c.r, c.g, c.b, c.a};
    // Both the material, which lit faces use, and the current colour, which unlit lines use, so
    // one call serves either.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glColor4f(c.r, c.g, c.b, c.a);
}

void C3DPainter::CsGLSetViewport(int width, int height, double fov)
{
    // A zero height gives aspect 0 rather than a division by zero; DrawFrame replaces this
    // projection with the camera's near and far planes each frame.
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
    // Freeing first also resets iInnerList to 0, so the inner faces are compiled again for the new
    // scene when first needed.
    CsGLDelete();
    CompileReservoir(scene, rt);
    CompileWell(scene);
}

void C3DPainter::CompileReservoir(const C3DScene& scene, const CReservoirData& rt)
{
    // The type and hidden-line choice are kept so that the inner list, compiled later, matches the
    // outer one even if the run-time state has changed since.
    iCompiledType = rt.iCsGLViewType;
    bCompiledHiddenLines = rt.bCsGLHiddenLineRemoval;
    iReservoirList = CompileReservoirList(scene, Faces::Outer);
}

unsigned C3DPainter::CompileReservoirList(const C3DScene& scene, Faces which) const
{
    const unsigned list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // Only the pattern is stored here; each group of faces turns stippling on or off.
    glPolygonStipple(PolygonStipple().data());
    if (iCompiledType == C3DScene::kWireFrameView) {
        CompileWireFrame(scene, bCompiledHiddenLines, which);
    } else {
        glEnable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        CompileFilledFaces(scene, iCompiledType != C3DScene::kTransparentView, which);
    }
    glDisable(GL_POLYGON_STIPPLE);
    glEnable(GL_LIGHTING);
    glEndList();
    return list;
}

void C3DPainter::CompileFilledFaces(const C3DScene& scene, bool culled, Faces which,
                                    bool ownColours)
{
    // The depth test decides what is seen, so the order of the faces does not
    // matter but for exact ties, which only a shadowed face would lose:
    // grouped by shape, stipple, colour and winding, each group sets its
    // states once, and its quadrilaterals (the sides) go to the driver as one
    // run.
    std::vector<std::pair<uint32_t, const POLYGON*>> faces;
    for (const POLYGON* p = scene.Polygons(); p != nullptr; p = p->next.get()) {
        // A material switched off leaves a gap; without face culling a
        // shadowed face never shows.
        if (!p->bActive || (!culled && p->bShadowed) || p->bInner != (which == Faces::Inner))
            continue;
        // Key layout: bit 31 marks a quadrilateral, bits 24 to 30 the type, 8 to 23 the colour, 0
        // to 7 the orientation. A quadrilateral of type 1, colour 5, orientation 2 gives
        // 0x81000502; without own colours the colour bits are 0, so colour never splits a group.
        const uint32_t colour = ownColours ? static_cast<uint32_t>(p->iColour) & 0xFFFFU : 0U;
        const uint32_t key = (p->iNoVertices == 4 ? 1U : 0U) << 31U |
                             static_cast<uint32_t>(p->iType & 0x7F) << 24U | colour << 8U |
                             static_cast<uint32_t>(p->iOrientation & 0xFF);
        faces.emplace_back(key, p);
    }
    std::stable_sort(faces.begin(), faces.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool inQuads = false;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto [key, face] = faces[i];
        if (i == 0 || faces[i - 1].first != key) {
            // A run of quadrilaterals must end before the state calls below, which OpenGL does not
            // accept between glBegin and glEnd.
            if (inQuads)
                glEnd();
            inQuads = false;
            if (face->iType == C3DScene::kStippledFace)
                glEnable(GL_POLYGON_STIPPLE);
            else
                glDisable(GL_POLYGON_STIPPLE);
            if (ownColours)
                CsGLSetColour(face->iColour);
            glFrontFace(FrontFace(face->iOrientation));
        }
        // Normals may change inside a run, so each quadrilateral in a shared GL_QUADS run still
        // gets its own.
        glNormal3d(face->Normal.x, face->Normal.y, face->Normal.z);
        // The key sorts the quadrilaterals after the other faces.
        if (face->iNoVertices != 4) {
            EmitPolygon(*face);
            continue;
        }
        // The run opens at the first quadrilateral of a group and stays open across the faces that
        // follow.
        if (!inQuads)
            glBegin(GL_QUADS);
        inQuads = true;
        for (const VERTEX& v : face->pVertices)
            glVertex3d(v.x, v.y, v.z);
    }
    if (inQuads)
        glEnd();
}

void C3DPainter::CompileWireFrame(const C3DScene& scene, bool hiddenLineRemoval, Faces which)
{
    glDisable(GL_CULL_FACE);
    if (hiddenLineRemoval) {
        // The faces filled in the background colour, pushed back a little so
        // that the lines on them win: a line behind a face is hidden. Filled
        // first, they hide the same lines as when each face's fill comes
        // just before its outline.
        CsGLSetColour(kBackgroundColour);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0F, 1.0F);
        CompileFilledFaces(scene, false, which, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_POLYGON_STIPPLE);
    }
    // Each edge once, where every face drew its own outline: the lines are
    // the same. Without fills nothing hides the inner lines.
    CsGLSetColour(kInverseBackgroundColour);
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    // Inner edges go to the inner list with hidden-line removal, and into this same list without
    // it, since DrawFrame never calls the inner list in the see-through case.
    if (which == Faces::Outer)
        EmitLines(scene.OuterWireEdges);
    if (which == Faces::Inner || !hiddenLineRemoval)
        EmitLines(scene.InnerWireEdges);
}

void C3DPainter::CompileWell(const C3DScene& scene)
{
    // One quadric serves every cylinder; the lists keep the geometry after it is deleted.
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    iWellList = glGenLists(1);
    CompileCylinder(iWellList, quadric, scene.dWellRadius, scene.dWellLength, kWellStacks, false);
    // One consecutive block of names: interval i is iOpenList + i, compiled at its length (end
    // minus start) from 0, and DrawWell moves it to its start.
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
         {&iReservoirList, &iInnerList, &iWellList, &iRadialCompositeList, &iDamageRadiusList}) {
        // glGenLists never hands out 0, so 0 marks a list as absent; resetting the names makes
        // Compiled() false.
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
                               const Camera& camera)
{
    DrawFrame(scene, rt, camera, ViewReachesInside(scene, rt, camera));
}

void C3DPainter::DrawFrame(const C3DScene& scene, const CReservoirData& rt, const Camera& camera,
                           bool wholeReservoir)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(camera.fov, camera.aspect, camera.zNear, camera.zFar);
    // Scaling after gluPerspective scales eye-space Y before projection: a verticalScale of 1.1
    // draws heights 10 percent taller.
    glScaled(1.0, camera.verticalScale, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0F);
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gluLookAt(camera.eye[0], camera.eye[1], camera.eye[2], camera.target[0], camera.target[1],
              camera.target[2], 0.0, 1.0, 0.0);
    // Translate, rotate, translate back turns the scene about its centre; vertices take the last
    // call first, so they turn about Z, then Y, then X, as ViewReachesInside assumes.
    glTranslated(camera.centre[0], camera.centre[1], camera.centre[2]);
    glRotated(rt.dViewAngle.x, 1.0, 0.0, 0.0);
    glRotated(rt.dViewAngle.y, 0.0, 1.0, 0.0);
    glRotated(rt.dViewAngle.z, 0.0, 0.0, 1.0);
    glTranslated(-camera.centre[0], -camera.centre[1], -camera.centre[2]);

    // The transparent view keeps back faces, so faces behind stippled sides show.
    if (rt.iCsGLViewType == C3DScene::kTransparentView)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (iReservoirList != 0)
        glCallList(iReservoirList);
    // The faces the model encloses, compiled when a view first reaches them.
    // The see-through wire frame holds every line in the first list.
    const bool seeThrough = iCompiledType == C3DScene::kWireFrameView && !bCompiledHiddenLines;
    if (wholeReservoir && iReservoirList != 0 && !seeThrough) {
        // Compiled inside the frame with GL_COMPILE, so nothing is drawn until the glCallList that
        // follows.
        if (iInnerList == 0)
            iInnerList = CompileReservoirList(scene, Faces::Inner);
        glCallList(iInnerList);
    }
    DrawWell(scene, rt);
    glPopMatrix();
    glFinish();
    glFlush();
}

void C3DPainter::DrawWell(const C3DScene& scene, const CReservoirData& rt) const
{
    if (iWellList == 0)
        return;
    // Clip planes are fixed in the coordinates current here, after the scene's rotation and before
    // the well's own moves, so they stay on the reservoir's top and base.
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
    // Orientation 1 turns only about Y and is never clipped. Any other value tilts the cylinder by
    // 90 degrees plus the deviation about X: with no deviation its +Z axis turns to -Y, down
    // through the layers.
    if (scene.iWellOrientation != 1) {
        // Cut at the reservoir's top and base.
        glEnable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
        glRotated(360.0 - scene.dWellAzimuth, 0.0, 1.0, 0.0);
        glRotated(90.0 + scene.dWellDeviation, 1.0, 0.0, 0.0);
    } else {
        glRotated(180.0 - scene.dWellAzimuth, 0.0, 1.0, 0.0);
    }
    // The inner matrix scales only the width of the open intervals and the damage radius by
    // dWellZoom (3 draws them three times as wide); the well and the radial composite keep their
    // own size.
    glPushMatrix();
    CsGLSetColour(5);
    glCallList(iWellList);
    glScaled(rt.dWellZoom, rt.dWellZoom, 1.0);
    CsGLSetColour(3);
    for (int i = 0; i < iOpenLists; ++i) {
        const double start = scene.OpenIntervals[static_cast<std::size_t>(i)][0];
        // Each interval is moved to its start and back, so the next one starts from the well's
        // origin.
        glTranslated(0.0, 0.0, start);
        glCallList(iOpenList + static_cast<unsigned>(i));
        glTranslated(0.0, 0.0, -start);
    }
    CsGLSetColour(27);
    glCallList(iDamageRadiusList);
    glPopMatrix();
    CsGLSetColour(42);
    glCallList(iRadialCompositeList);
    // Restores what the reservoir lists and the next frame expect: culling on, clip planes off and
    // the default depth test.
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
    // The lists are compiled from the polygons, so the scene must be built before
    // CsGLCompileScene; all of it needs the context current.
    C3DPainter::InitRenderState();
    scene.CsGLRemovePolygons();
    C3DPainter::CsGLSetViewport(width, height, fov);
    scene.CsGLSetScene(engine, engine.RTData->iCsGLViewType);
    painter.CsGLCompileScene(scene, *engine.RTData);
}

} // namespace vn::view3d
