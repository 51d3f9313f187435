//! Finds the shared library libqvl for the linker, with no crate of its own:
//!
//! 1. `QVL_LIB_DIR`, when set, is the directory that holds it (a build tree or an unpacked
//!    install); the crate's own tests and examples get that directory as their run path.
//! 2. Otherwise the `pkg-config` program (or the one `PKG_CONFIG` names) is asked for
//!    `--libs qvl`, version 1.x, which honours `PKG_CONFIG_PATH` as usual; a library directory
//!    outside the standard ones becomes the run path of the crate's tests and examples.
//! 3. Without either the library is linked by name alone, from the linker's standard
//!    directories, with a warning.
//!
//! The directory of 1 or 2 is handed to crates that depend on this one as `DEP_QVL_RPATH`,
//! so that their tests can set the same run path.
use std::env;
use std::path::Path;
use std::process::Command;

fn main() {
    println!("cargo:rerun-if-changed=build.rs");
    for variable in [
        "QVL_LIB_DIR",
        "PKG_CONFIG",
        "PKG_CONFIG_PATH",
        "PKG_CONFIG_LIBDIR",
        "PKG_CONFIG_SYSROOT_DIR",
    ] {
        println!("cargo:rerun-if-env-changed={variable}");
    }

    if let Some(dir) = env::var_os("QVL_LIB_DIR") {
        let dir = Path::new(&dir);
        assert!(
            dir.is_dir(),
            "QVL_LIB_DIR={} is not a directory",
            dir.display()
        );
        let dir = dir.display().to_string();
        println!("cargo:rustc-link-search=native={dir}");
        println!("cargo:rustc-link-lib=dylib=qvl");
        run_path(&dir);
        return;
    }

    match pkg_config() {
        Ok(libs) => {
            let mut linked = false;
            let mut dirs = Vec::new();
            for flag in libs.split_whitespace() {
                if let Some(dir) = flag.strip_prefix("-L") {
                    println!("cargo:rustc-link-search=native={dir}");
                    dirs.push(dir.to_string());
                } else if let Some(name) = flag.strip_prefix("-l") {
                    println!("cargo:rustc-link-lib={name}");
                    linked |= name == "qvl";
                }
            }
            if !linked {
                println!("cargo:rustc-link-lib=dylib=qvl");
            }
            if let Some(dir) = dirs.first() {
                run_path(dir);
            }
        }
        Err(why) => {
            println!(
                "cargo:warning=qvl: {why}; linking -lqvl from the standard library directories \
                 (set QVL_LIB_DIR to the directory that holds libqvl, or PKG_CONFIG_PATH)"
            );
            println!("cargo:rustc-link-lib=dylib=qvl");
        }
    }
}

/// The output of `pkg-config --libs qvl`, after checking that the installed version is 1.x:
/// a 2.0 would change the interface these declarations describe.
fn pkg_config() -> Result<String, String> {
    let program = env::var_os("PKG_CONFIG").unwrap_or_else(|| "pkg-config".into());
    let run = |arguments: &[&str]| -> Result<String, String> {
        let output = Command::new(&program)
            .args(arguments)
            .output()
            .map_err(|error| format!("cannot run {}: {}", Path::new(&program).display(), error))?;
        if !output.status.success() {
            return Err(format!(
                "pkg-config {} failed: {}",
                arguments.join(" "),
                String::from_utf8_lossy(&output.stderr).trim()
            ));
        }
        Ok(String::from_utf8_lossy(&output.stdout).trim().to_string())
    };
    let version = run(&["--modversion", "qvl"])?;
    if version.split('.').next() != Some("1") {
        return Err(format!("pkg-config finds qvl {version}, not 1.x"));
    }
    run(&["--libs", "qvl"])
}

/// Gives the crate's own tests and examples `dir` as run path, where the platform has one, and
/// passes it on to dependent crates (`DEP_QVL_RPATH`).
fn run_path(dir: &str) {
    println!("cargo:rpath={dir}");
    if env::var("CARGO_CFG_TARGET_FAMILY")
        .map_or(false, |family| family.split(',').any(|f| f == "unix"))
    {
        println!("cargo:rustc-link-arg=-Wl,-rpath,{dir}");
    }
}
