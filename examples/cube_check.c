/*
 * Checks what the cube example prints against an independent model of the same scene, worked
 * out here in double precision from the textbook formulas, without QVL:
 *
 *     perspective   x scale 1/t, y scale aspect/t (t = tan of half the field of view, which
 *                   spans x), depth -1 at the near plane and +1 at the far plane, w = -z
 *     look-at       right-handed, the camera looking down -z
 *     model         translation x rotation about +y by (pose + spin) degrees, right-hand rule
 *                   x uniform scale
 *
 * The library rounds each step to single precision, so clip coordinates are compared with a
 * tolerance well above that rounding and far below any mistake in a formula or a convention.
 * The NDC must be the printed clip coordinates divided by w, exactly: one float division each.
 * The digests of the frames' matrices cannot be worked out without the library's own roundings;
 * here each frame must have one, and no two frames the same (the model turns every frame).
 *
 *     usage: cube_check < output-of-cube
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The scene the example draws. */
static const double FovDegrees = 46.0, Aspect = 1.0, Near = 1.0, Far = 20.0;
static const double Eye[3] = {0.0, 2.25, 4.0}, Center[3] = {0.0, 0.75, 0.0},
                    Up[3] = {0.0, 1.0, 0.0};
static const double Edge = 1.5, PoseDegrees = -30.0, SpinDegrees = 90.0;
enum { Frames = 6 };

static const double Pi = 3.14159265358979323846;
static const double Tolerance = 2e-5; /* relative to max(1, |value|) */

typedef struct {
    double m[4][4];
} Mat; /* m[row][column] */

static Mat multiply(Mat a, Mat b)
{
    Mat r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = 0.0;
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
        }
    return r;
}

static Mat identity(void)
{
    Mat r;
    memset(&r, 0, sizeof r);
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1.0;
    return r;
}

static void normalize(double v[3])
{
    double n = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i)
        v[i] /= n;
}

static void cross(const double a[3], const double b[3], double r[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

static double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

static Mat perspective(void)
{
    double t = tan(FovDegrees * Pi / 360.0);
    Mat r;
    memset(&r, 0, sizeof r);
    r.m[0][0] = 1.0 / t;
    r.m[1][1] = Aspect / t;
    r.m[2][2] = (Near + Far) / (Near - Far);
    r.m[2][3] = 2.0 * Near * Far / (Near - Far);
    r.m[3][2] = -1.0;
    return r;
}

static Mat look_at(void)
{
    double f[3] = {Center[0] - Eye[0], Center[1] - Eye[1], Center[2] - Eye[2]}, s[3], u[3];
    normalize(f);
    cross(f, Up, s);
    normalize(s);
    cross(s, f, u);
    Mat r = identity();
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = s[c];
        r.m[1][c] = u[c];
        r.m[2][c] = -f[c];
    }
    r.m[0][3] = -dot(s, Eye);
    r.m[1][3] = -dot(u, Eye);
    r.m[2][3] = dot(f, Eye);
    return r;
}

static Mat model(double time)
{
    double angle = (PoseDegrees + SpinDegrees * time) * Pi / 180.0;
    Mat lift = identity(), turn = identity(), size = identity();
    lift.m[1][3] = Edge / 2.0;
    /* Counter-clockwise seen from +y: +z turns toward +x. */
    turn.m[0][0] = cos(angle);
    turn.m[0][2] = sin(angle);
    turn.m[2][0] = -sin(angle);
    turn.m[2][2] = cos(angle);
    for (int i = 0; i < 3; ++i)
        size.m[i][i] = Edge;
    return multiply(lift, multiply(turn, size));
}

static int failures;

static void expect_near(const char *what, int frame, int corner, double got, double want)
{
    double scale = fabs(want) > 1.0 ? fabs(want) : 1.0;
    if (!(fabs(got - want) <= Tolerance * scale)) {
        fprintf(stderr, "frame %d corner %d %s: printed %.9g, expected %.9g\n", frame, corner, what,
                got, want);
        ++failures;
    }
}

static void expect_quotient(const char *what, int frame, int corner, float ndc, float clip, float w)
{
    float want = clip / w;
    if (memcmp(&ndc, &want, sizeof ndc) != 0) {
        fprintf(stderr, "frame %d corner %d %s: printed %.9g, clip / w is %.9g\n", frame, corner,
                what, (double)ndc, (double)want);
        ++failures;
    }
}

int main(void)
{
    Mat projection_view = multiply(perspective(), look_at());
    char line[1024];
    int frame = -1, seen_corners[Frames] = {0}, frames_seen = 0, digests_seen = 0;
    char digests[Frames][17];
    double time = 0.0;

    while (fgets(line, sizeof line, stdin)) {
        if (line[0] == '#' || line[0] == '\n' || line[0] == '\r')
            continue;
        double spin;
        int index;
        char model_word[8], clip_word[8], ndc_word[8];
        char mx[32], my[32], mz[32], cx[32], cy[32], cz[32], cw[32], nx[32], ny[32], nz[32];
        if (sscanf(line, "frame %d time %lf spin %lf", &frame, &time, &spin) == 3) {
            if (frame < 0 || frame >= Frames) {
                fprintf(stderr, "frame index %d out of range\n", frame);
                return 1;
            }
            if (fabs(time - (double)frame / (Frames - 1)) > 1e-7 ||
                fabs(spin - SpinDegrees * time) > 1e-5) {
                fprintf(stderr, "frame %d: time %.9g, spin %.9g\n", frame, time, spin);
                ++failures;
            }
            ++frames_seen;
            continue;
        }
        if (sscanf(line, "corner %d %7s %31s %31s %31s %7s %31s %31s %31s %31s %7s %31s %31s %31s",
                   &index, model_word, mx, my, mz, clip_word, cx, cy, cz, cw, ndc_word, nx, ny,
                   nz) == 14 &&
            strcmp(model_word, "model") == 0 && strcmp(clip_word, "clip") == 0 &&
            strcmp(ndc_word, "ndc") == 0 && frame >= 0 && index >= 0 && index < 8) {
            /* Corner i: +0.5 where bit 0 (x), 1 (y), 2 (z) of i is set. */
            double corner[4] = {(index & 1) ? 0.5 : -0.5, (index & 2) ? 0.5 : -0.5,
                                (index & 4) ? 0.5 : -0.5, 1.0};
            double printed_model[3] = {strtod(mx, NULL), strtod(my, NULL), strtod(mz, NULL)};
            for (int k = 0; k < 3; ++k)
                if (printed_model[k] != corner[k]) {
                    fprintf(stderr, "frame %d corner %d: model coordinates %s %s %s\n", frame,
                            index, mx, my, mz);
                    ++failures;
                    break;
                }
            Mat mvp = multiply(projection_view, model(time));
            double want[4];
            for (int r = 0; r < 4; ++r) {
                want[r] = 0.0;
                for (int k = 0; k < 4; ++k)
                    want[r] += mvp.m[r][k] * corner[k];
            }
            float clip[4] = {strtof(cx, NULL), strtof(cy, NULL), strtof(cz, NULL),
                             strtof(cw, NULL)};
            float ndc[3] = {strtof(nx, NULL), strtof(ny, NULL), strtof(nz, NULL)};
            static const char *const clip_names[4] = {"clip x", "clip y", "clip z", "clip w"};
            static const char *const ndc_names[3] = {"ndc x", "ndc y", "ndc z"};
            for (int k = 0; k < 4; ++k)
                expect_near(clip_names[k], frame, index, clip[k], want[k]);
            for (int k = 0; k < 3; ++k) {
                expect_quotient(ndc_names[k], frame, index, ndc[k], clip[k], clip[3]);
                /* The whole cube is in view: in front of the camera and inside the frustum. */
                if (!(clip[3] > 0.0f && fabsf(ndc[k]) < 1.0f)) {
                    fprintf(stderr, "frame %d corner %d: %s = %.9g is outside the view\n", frame,
                            index, ndc_names[k], (double)ndc[k]);
                    ++failures;
                }
            }
            ++seen_corners[frame];
            continue;
        }
        char hex[18];
        int end = 0;
        if (sscanf(line, "digest %d %17[0-9a-f]%n", &index, hex, &end) == 2 &&
            (line[end] == '\n' || line[end] == '\0')) {
            if (index != digests_seen || index >= Frames || strlen(hex) != 16) {
                fprintf(stderr, "digest line out of order or not 16 hex digits: %s", line);
                ++failures;
                continue;
            }
            for (int k = 0; k < digests_seen; ++k)
                if (strcmp(digests[k], hex) == 0) {
                    fprintf(stderr, "frames %d and %d have the same digest %s\n", k, index, hex);
                    ++failures;
                }
            memcpy(digests[digests_seen++], hex, 17);
            continue;
        }
        fprintf(stderr, "unexpected line: %s", line);
        ++failures;
    }

    /* The first frame is required; the last one checks the turn of the quaternions. */
    if (seen_corners[0] != 8 || seen_corners[Frames - 1] != 8 || frames_seen != 2) {
        fprintf(stderr, "expected the 8 corners of frames 0 and %d; got %d and %d (%d frames)\n",
                Frames - 1, seen_corners[0], seen_corners[Frames - 1], frames_seen);
        ++failures;
    }
    if (digests_seen != Frames) {
        fprintf(stderr, "expected a digest for each of the %d frames; got %d\n", Frames,
                digests_seen);
        ++failures;
    }
    if (failures == 0)
        printf("cube example: %d frames of 8 corners agree with the independent model, "
               "%d distinct digests\n",
               frames_seen, digests_seen);
    return failures == 0 ? 0 : 1;
}
