//! Finds the shared library libqvl for the linker, with no crate of its own, in this order:
//!
//! 1. `QVL_LIB_DIR`, when set: the directory that holds it (a build tree or an install's
//!    `lib`).
//! 2. The repository's release build, `build/release` at the top of the source tree this crate
//!    sits in, when it holds the library (`cmake --workflow --preset release` puts it there).
//! 3. The `pkg-config` program (or the one `PKG_CONFIG` names), asked for `--libs qvl`, version
//!    1.x; it honours `PKG_CONFIG_PATH` as usual.
//! 4. None of these: the library linked by name alone, from the linker's standard directories
//!    (a system install), with a warning.
//!
//! A directory of 1 to 3 is outside the loader's standard ones, so it has to be found again at
//! run time. The crate's own tests and examples get it as their run path, and so do the safe
//! crate's (it is handed on as `DEP_QVL_RPATH`). A run path set here does not reach the
//! programs of crates that depend on these: Cargo passes a build script's link arguments to its
//! own package only. For those the linker is pointed at a directory under `OUT_DIR` that links
//! to the library's files: Cargo puts a search path inside its target directory on the loader's
//! path for `cargo run` and `cargo test`, so a program that depends on `qvl` runs from Cargo
//! with no variable set.
use std::env;
use std::fs;
use std::path::{Path, PathBuf};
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
        let dir = PathBuf::from(dir);
        assert!(
            dir.is_dir(),
            "QVL_LIB_DIR={} is not a directory",
            dir.display()
        );
        link_from(&dir);
        return;
    }

    if let Some(dir) = repository_build() {
        link_from(&dir);
        return;
    }

    match pkg_config() {
        Ok(libs) => {
            let mut dirs = Vec::new();
            for flag in libs.split_whitespace() {
                if let Some(dir) = flag.strip_prefix("-L") {
                    dirs.push(PathBuf::from(dir));
                } else if let Some(name) = flag.strip_prefix("-l").filter(|name| *name != "qvl") {
                    println!("cargo:rustc-link-lib={name}");
                }
            }
            // pkg-config leaves out the standard directories: a -L is one of the others.
            if let Some(dir) = dirs.iter().find(|dir| library_file(dir).is_some()) {
                link_from(dir);
            } else {
                for dir in &dirs {
                    println!("cargo:rustc-link-search=native={}", dir.display());
                }
                println!("cargo:rustc-link-lib=dylib=qvl");
            }
        }
        Err(why) => {
            println!(
                "cargo:warning=qvl: no QVL_LIB_DIR, no release build in the repository, and \
                 {why}; linking -lqvl from the standard library directories (build the \
                 library with `cmake --workflow --preset release`, or set QVL_LIB_DIR to the \
                 directory that holds libqvl, or PKG_CONFIG_PATH)"
            );
            println!("cargo:rustc-link-lib=dylib=qvl");
        }
    }
}

/// The name the linker looks for, by the platform the crate is built for.
fn library_names() -> &'static [&'static str] {
    match env::var("CARGO_CFG_TARGET_OS").as_deref() {
        Ok("macos" | "ios") => &["libqvl.dylib"],
        Ok("windows") => &["qvl.lib", "libqvl.dll.a"],
        _ => &["libqvl.so"],
    }
}

/// The library in `dir`, if it is there.
fn library_file(dir: &Path) -> Option<PathBuf> {
    library_names()
        .iter()
        .map(|name| dir.join(name))
        .find(|path| path.exists())
}

/// `build/release` of the source tree around this crate (`bindings/rust/qvl-sys`), when the
/// tree is this library's and the release build has made the library.
fn repository_build() -> Option<PathBuf> {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR")?);
    let top = manifest.parent()?.parent()?.parent()?;
    if !top.join("include").join("qvl.h").is_file() {
        return None;
    }
    let dir = top.join("build").join("release");
    // Watched while missing too, so that a release build made later is picked up.
    for name in library_names() {
        println!("cargo:rerun-if-changed={}", dir.join(name).display());
    }
    library_file(&dir).map(|_| dir)
}

/// Links libqvl from `dir`, a directory outside the standard ones, and sees that it is found at
/// run time: as the run path of this crate's and the safe crate's tests and examples, and
/// through Cargo's loader path for everything Cargo runs.
fn link_from(dir: &Path) {
    let dir = fs::canonicalize(dir).unwrap_or_else(|_| dir.to_path_buf());
    if let Some(file) = library_file(&dir) {
        println!("cargo:rerun-if-changed={}", file.display());
    }
    let search = match links_in_out_dir(&dir) {
        Ok(Some(links)) => links,
        Ok(None) => dir.clone(),
        Err(error) => {
            println!(
                "cargo:warning=qvl: cannot link to the library's files from OUT_DIR ({error}); \
                 `cargo run` of a program that depends on qvl needs LD_LIBRARY_PATH={}",
                dir.display()
            );
            dir.clone()
        }
    };
    println!("cargo:rustc-link-search=native={}", search.display());
    println!("cargo:rustc-link-lib=dylib=qvl");
    let dir = dir.display().to_string();
    println!("cargo:rpath={dir}");
    if unix() {
        println!("cargo:rustc-link-arg=-Wl,-rpath,{dir}");
    }
}

/// A directory under `OUT_DIR` with a symbolic link to each of the library's files in `dir`
/// (`libqvl.so`, `libqvl.so.1`, ...), made afresh; `None` where there are no symbolic links.
#[cfg(unix)]
fn links_in_out_dir(dir: &Path) -> std::io::Result<Option<PathBuf>> {
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));
    let links = out.join("lib");
    if links.exists() {
        fs::remove_dir_all(&links)?;
    }
    fs::create_dir_all(&links)?;
    for entry in fs::read_dir(dir)? {
        let name = entry?.file_name();
        let text = name.to_string_lossy();
        let shared = text.starts_with("libqvl.")
            && (text.ends_with(".dylib") || text == "libqvl.so" || text.starts_with("libqvl.so."));
        if shared {
            std::os::unix::fs::symlink(dir.join(&name), links.join(&name))?;
        }
    }
    Ok(Some(links))
}

#[cfg(not(unix))]
fn links_in_out_dir(_dir: &Path) -> std::io::Result<Option<PathBuf>> {
    Ok(None)
}

fn unix() -> bool {
    env::var("CARGO_CFG_TARGET_FAMILY")
        .map_or(false, |family| family.split(',').any(|f| f == "unix"))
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
