//! Gives this crate's tests and examples the run path that qvl-sys found for libqvl
//! (`DEP_QVL_RPATH`: `QVL_LIB_DIR`, the repository's release build, or a library directory from
//! pkg-config), so that they run without `LD_LIBRARY_PATH`. The linking itself is qvl-sys's.
use std::env;

fn main() {
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-env-changed=DEP_QVL_RPATH");
    let unix = env::var("CARGO_CFG_TARGET_FAMILY")
        .map_or(false, |family| family.split(',').any(|f| f == "unix"));
    if let (true, Ok(dir)) = (unix, env::var("DEP_QVL_RPATH")) {
        println!("cargo:rustc-link-arg=-Wl,-rpath,{dir}");
    }
}
