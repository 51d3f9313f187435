/*
 * cube - QVL's model-view-projection pipeline end to end.
 *
 * A cube stands on the ground and turns a quarter of a turn about the vertical axis, in six
 * frames. For each frame the program builds
 *
 *     projection  QVL_Perspective (field of view in degrees, across x)
 *     view        QVL_LookAt      (a camera above and in front of the cube)
 *     model       QVL_Translate x QVL_QuaternionToMat4(QVL_Slerp(...)) x QVL_Rotate x QVL_Scale
 *
 * multiplies them as projection x view x model (the factor that acts first on the right), takes
 * the eight corners through QVL_MultiplyMat4ByVec4 with W = 1 and divides by W. It writes the
 * twelve edges of every frame as an SVG wireframe, one panel per frame, prints the clip and
 * normalised device coordinates (NDC) of the corners for the first and the last frame, and a
 * digest of every frame's matrices.
 *
 *     usage: cube [OUTPUT.svg]          (default cube.svg)
 *
 * Output, one record per line; lines starting with '#' are comments:
 *     frame <index> time <slerp time> spin <degrees>
 *     corner <index> model <x> <y> <z> clip <x> <y> <z> <w> ndc <x> <y> <z>
 *     digest <index> <16 hex digits>
 * Floats are printed with nine significant digits, enough to read back every bit.
 *
 * The digest is 64-bit FNV-1a over the bits of the frame's projection, view, model and
 * projection x view x model matrices, in that order, each matrix column by column, each float's
 * 32 bits as four bytes, least significant first. Any change of any bit of the 64 floats
 * changes it (but for a chance in 2^64), so two programs that print the same digests computed
 * the same matrices. Built with the library's own math (QVL_BUILTIN_MATH) this program prints
 * the digests of examples/cube_digests.txt on every platform, and the JavaScript demo
 * (bindings/js/demo/), whose WebAssembly module has that math, must show the same.
 */
#include <qvl.h>

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

/* The scene. */
#define FRAMES 6
#define FOV_DEGREES 46.0f /* across x: QVL_Perspective's aspect ratio scales y */
#define NEAR_PLANE 1.0f
#define FAR_PLANE 20.0f
#define EDGE 1.5f             /* the unit cube is scaled to this edge length */
#define POSE_DEGREES (-30.0f) /* QVL_Rotate: the cube's turn before the animation */
#define SPIN_DEGREES 90.0f    /* the quaternions' turn from the first frame to the last */

/* The picture: one square panel per frame, so the aspect ratio is 1. */
#define PANEL 220
#define TOP 46
#define BOTTOM 34

static const QvlVec3 Eye = {0.0f, 2.25f, 4.0f};
static const QvlVec3 Center = {0.0f, 0.75f, 0.0f};
static const QvlVec3 Up = {0.0f, 1.0f, 0.0f};

/* Corner i has x, y, z = +0.5 where bit 0, 1, 2 of i is set, -0.5 where it is clear. */
static QvlVec4 corner(int i)
{
    return QVL_Vec4((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
}

/* The twelve edges join corners that differ in one bit. */
static const int Edges[12][2] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, /* along x */
    {0, 2}, {1, 3}, {4, 6}, {5, 7}, /* along y */
    {0, 4}, {1, 5}, {2, 6}, {3, 7}, /* along z */
};

/* The six faces, corners counter-clockwise as seen from outside the cube. */
static const int Faces[6][4] = {
    {1, 3, 7, 5}, /* +x */
    {0, 4, 6, 2}, /* -x */
    {2, 6, 7, 3}, /* +y */
    {0, 1, 5, 4}, /* -y */
    {4, 5, 7, 6}, /* +z: drawn in red, it faces the camera a little to the left at first */
    {0, 2, 3, 1}, /* -z */
};
#define RED_FACE 4

static QvlMat4 model_matrix(float time)
{
    /* The animation turns from the first orientation to the second; both are rotations about
       the up axis, the second by SPIN_DEGREES (QVL_QuaternionFromAxisAngle takes radians). */
    QvlQuaternion first = QVL_QuaternionFromAxisAngle(Up, 0.0f);
    QvlQuaternion last = QVL_QuaternionFromAxisAngle(Up, QVL_ToRadians(SPIN_DEGREES));
    QvlMat4 spin = QVL_QuaternionToMat4(QVL_Slerp(first, time, last));

    QvlMat4 lift = QVL_Translate(QVL_Vec3(0.0f, EDGE / 2.0f, 0.0f)); /* stand on y = 0 */
    QvlMat4 pose = QVL_Rotate(POSE_DEGREES, Up);                     /* degrees */
    QvlMat4 size = QVL_Scale(QVL_Vec3(EDGE, EDGE, EDGE));

    /* Scale first, then the pose, then the spin, then the lift. */
    return QVL_MultiplyMat4(lift, QVL_MultiplyMat4(spin, QVL_MultiplyMat4(pose, size)));
}

/* 64-bit FNV-1a, continued over the bits of a matrix's floats, column by column. */
static uint64_t digest_mat4(uint64_t hash, const QvlMat4 *m)
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            uint32_t bits;
            memcpy(&bits, &m->Columns[column][row], sizeof bits);
            for (int byte = 0; byte < 4; ++byte) {
                hash ^= (bits >> (8 * byte)) & 0xffu;
                hash *= UINT64_C(0x100000001b3);
            }
        }
    return hash;
}

/* The digest of a frame: its four matrices in the order of the header comment. */
static uint64_t frame_digest(const QvlMat4 *projection, const QvlMat4 *view, const QvlMat4 *model,
                             const QvlMat4 *mvp)
{
    uint64_t hash = UINT64_C(0xcbf29ce484222325);
    hash = digest_mat4(hash, projection);
    hash = digest_mat4(hash, view);
    hash = digest_mat4(hash, model);
    return digest_mat4(hash, mvp);
}

static float frame_time(int frame) { return (float)frame / (float)(FRAMES - 1); }

/* NDC to the panel's pixels: x to the right, y down in SVG, so y is flipped. */
static double screen_x(int panel, float ndc_x)
{
    return panel * PANEL + (ndc_x + 1.0) * 0.5 * PANEL;
}
static double screen_y(float ndc_y) { return TOP + (1.0 - ndc_y) * 0.5 * PANEL; }

/* Twice the signed area of a face in NDC: positive when its corners run counter-clockwise on
   the screen, that is when the camera sees its outside. */
static double facing(const QvlVec4 *ndc, const int *face)
{
    double area = 0.0;
    for (int k = 0; k < 4; ++k) {
        QvlVec4 a = ndc[face[k]], b = ndc[face[(k + 1) % 4]];
        area += (double)a.X * b.Y - (double)b.X * a.Y;
    }
    return area;
}

static int face_has_edge(const int *face, const int *edge)
{
    for (int k = 0; k < 4; ++k) {
        int a = face[k], b = face[(k + 1) % 4];
        if ((a == edge[0] && b == edge[1]) || (a == edge[1] && b == edge[0]))
            return 1;
    }
    return 0;
}

static void print_corners(int frame, const QvlVec4 *model, const QvlVec4 *clip, const QvlVec4 *ndc)
{
    printf("frame %d time %.9g spin %.9g\n", frame, (double)frame_time(frame),
           (double)(frame_time(frame) * SPIN_DEGREES));
    for (int i = 0; i < 8; ++i)
        printf("corner %d model %.9g %.9g %.9g clip %.9g %.9g %.9g %.9g ndc %.9g %.9g %.9g\n", i,
               (double)model[i].X, (double)model[i].Y, (double)model[i].Z, (double)clip[i].X,
               (double)clip[i].Y, (double)clip[i].Z, (double)clip[i].W, (double)ndc[i].X,
               (double)ndc[i].Y, (double)ndc[i].Z);
}

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "cube.svg";
    FILE *svg = fopen(path, "wb"); /* binary: the same bytes, LF line ends, on every system */
    if (!svg) {
        perror(path);
        return 1;
    }

    QvlMat4 projection =
        QVL_Perspective(FOV_DEGREES, (float)PANEL / (float)PANEL, NEAR_PLANE, FAR_PLANE);
    QvlMat4 view = QVL_LookAt(Eye, Center, Up);
    QvlMat4 projection_view = QVL_MultiplyMat4(projection, view);

    const int width = FRAMES * PANEL, height = TOP + PANEL + BOTTOM;
    fprintf(svg,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
            "viewBox=\"0 0 %d %d\" font-family=\"sans-serif\" font-size=\"13\">\n",
            width, height, width, height);
    fprintf(svg, "<rect width=\"%d\" height=\"%d\" fill=\"white\"/>\n", width, height);
    fprintf(svg, "<text x=\"10\" y=\"20\" font-size=\"15\">QVL cube: a quarter turn about +y "
                 "(QVL_Slerp), counter-clockwise seen from above</text>\n"
                 "<text x=\"10\" y=\"38\" fill=\"#555\">red: the cube's +z face; dashed: hidden "
                 "edges; grey: the ground square y = 0, |x|, |z| &lt;= 1.25</text>\n");

    printf("# QVL cube example: corners of the cube in clip and normalised device coordinates\n");
    printf("# perspective %.9g deg across x, aspect 1, near %.9g, far %.9g; eye %.9g %.9g %.9g, "
           "center %.9g %.9g %.9g, up %.9g %.9g %.9g\n",
           (double)FOV_DEGREES, (double)NEAR_PLANE, (double)FAR_PLANE, (double)Eye.X, (double)Eye.Y,
           (double)Eye.Z, (double)Center.X, (double)Center.Y, (double)Center.Z, (double)Up.X,
           (double)Up.Y, (double)Up.Z);
    printf("# model = translate(0, %.9g, 0) x slerp(0 -> %.9g deg about +y, time) x rotate(%.9g "
           "deg about +y) x scale(%.9g)\n",
           (double)(EDGE / 2.0f), (double)SPIN_DEGREES, (double)POSE_DEGREES, (double)EDGE);

    for (int frame = 0; frame < FRAMES; ++frame) {
        QvlMat4 model_to_world = model_matrix(frame_time(frame));
        QvlMat4 mvp = QVL_MultiplyMat4(projection_view, model_to_world);
        QvlVec4 model[8], clip[8], ndc[8];
        for (int i = 0; i < 8; ++i) {
            model[i] = corner(i);
            clip[i] = QVL_MultiplyMat4ByVec4(mvp, model[i]);
            ndc[i] = QVL_DivideVec4f(clip[i], clip[i].W);
        }
        if (frame == 0 || frame == FRAMES - 1)
            print_corners(frame, model, clip, ndc);
        printf("digest %d %016" PRIx64 "\n", frame,
               frame_digest(&projection, &view, &model_to_world, &mvp));

        /* Each panel is clipped to its square and framed. */
        fprintf(svg,
                "<clipPath id=\"panel%d\"><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>"
                "</clipPath>\n<g clip-path=\"url(#panel%d)\">\n",
                frame, frame * PANEL, TOP, PANEL, PANEL, frame);
        fprintf(svg,
                "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" "
                "stroke=\"#dddddd\"/>\n",
                frame * PANEL, TOP, PANEL, PANEL);
        /* The ground square, through the view and projection alone. */
        fprintf(svg, "<polygon fill=\"#eeeeee\" stroke=\"#bbbbbb\" points=\"");
        static const float ground[4][2] = {
            {-1.25f, -1.25f}, {1.25f, -1.25f}, {1.25f, 1.25f}, {-1.25f, 1.25f}};
        for (int k = 0; k < 4; ++k) {
            QvlVec4 g = QVL_MultiplyMat4ByVec4(projection_view,
                                               QVL_Vec4(ground[k][0], 0.0f, ground[k][1], 1.0f));
            g = QVL_DivideVec4f(g, g.W);
            fprintf(svg, "%s%.2f,%.2f", k ? " " : "", screen_x(frame, g.X), screen_y(g.Y));
        }
        fprintf(svg, "\"/>\n");

        /* Hidden edges first, so that visible ones are drawn over them. Nearer edges are drawn
           wider: the stroke width goes as 1/w, as the projected size does. */
        int front[6];
        for (int f = 0; f < 6; ++f)
            front[f] = facing(ndc, Faces[f]) > 0.0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int e = 0; e < 12; ++e) {
                int visible = 0, red = face_has_edge(Faces[RED_FACE], Edges[e]);
                for (int f = 0; f < 6; ++f)
                    if (front[f] && face_has_edge(Faces[f], Edges[e]))
                        visible = 1;
                if (visible != pass)
                    continue;
                QvlVec4 a = ndc[Edges[e][0]], b = ndc[Edges[e][1]];
                double w = 0.5 * ((double)clip[Edges[e][0]].W + clip[Edges[e][1]].W);
                fprintf(svg,
                        "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
                        "stroke-width=\"%.2f\" stroke-linecap=\"round\"%s/>\n",
                        screen_x(frame, a.X), screen_y(a.Y), screen_x(frame, b.X), screen_y(b.Y),
                        red ? (visible ? "#d62728" : "#f0a0a0") : (visible ? "#222222" : "#aaaaaa"),
                        visible ? 14.0 / w : 1.2, visible ? "" : " stroke-dasharray=\"5 4\"");
            }
        }
        fprintf(svg,
                "</g>\n<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">frame %d: time %.1f, "
                "turned %.0f&#176;</text>\n",
                frame * PANEL + PANEL / 2, TOP + PANEL + 20, frame, (double)frame_time(frame),
                (double)(frame_time(frame) * SPIN_DEGREES));
    }
    fprintf(svg, "</svg>\n");
    if (fclose(svg) != 0) {
        perror(path);
        return 1;
    }
    printf("# wrote %s\n", path);
    return 0;
}
