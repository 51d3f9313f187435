//! A model-view-projection transform applied to a point:
//! `cargo run --example mvp` after `cmake --workflow --preset release`.
use qvl::{Mat4, Quaternion, Vec3, Vec4};

fn main() {
    let projection = Mat4::perspective(90.0, 1.0, 1.0, 3.0);
    let view = Mat4::look_at(
        Vec3::new(0.0, 0.0, 5.0),
        Vec3::new(0.0, 0.0, 0.0),
        Vec3::new(0.0, 1.0, 0.0),
    );
    // A quarter turn about +y, halfway between no turn and a half turn.
    let up = Vec3::new(0.0, 1.0, 0.0);
    let turn = Quaternion::new(0.0, 0.0, 0.0, 1.0)
        .slerp(Quaternion::from_axis_angle(up, std::f32::consts::PI), 0.5);
    let model = Mat4::translate(Vec3::new(0.0, 0.0, 3.0)) * turn.to_mat4();

    // The factor that acts first stands on the right.
    let clip = projection * view * model * Vec4::new(0.5, 0.0, 0.0, 1.0);
    let ndc = clip / clip.w;
    println!("clip {clip:?}");
    println!("ndc  {ndc:?}");
}
