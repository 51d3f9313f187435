//! Finds the shared library libqvl for the linker, with no crate of its own, in this order:
//!
//! 1. `QVL_LIB_DIR`, when set: the directory that holds it (a build tree or an install's
//!    `lib`). Set, it is the only place looked in.
//! 2. The repository's release build, `build/release` at the top of the source tree this crate
//!    sits in, when it holds the library (`cmake --workflow --preset release` puts it there).
//! 3. The `pkg-config` program (or the one `PKG_CONFIG` names), asked for `--libs qvl`, version
//!    1.x; it honours `PKG_CONFIG_PATH` as usual.
//! 4. The linker's standard directories (a system install), as the C compiler that links Rust
//!    programs (`CC`, or `cc`) sees them.
//!
//! Where none of these has it, the build stops here with one message that names each place
//! looked in and the ways out, rather than with the linker's error later.
//!
//! A directory of 1 to 3 is outside the loader's standard ones, so it has to be found again at
//! run time. The crate's own tests and examples get it as their run path, and so do the safe
//! crate's (it is handed on as `DEP_QVL_RPATH`). A run path set here does not reach the
//! programs of crates that depend on these: Cargo passes a build script's link arguments to its
//! own package only. For those the linker is pointed at a directory under `OUT_DIR` that links
//! to the library's files: Cargo puts a search path inside its target directory on the loader's
//! path for `cargo run` and `cargo test`, so a program that depends on `qvl` runs from Cargo
//! with no variable set.
//!
//! With the feature `bundled` nothing is looked for: the library's unit is compiled here, with
//! the library's own math, and linked statically (see `bundled`).
use std::env;
use std::fmt::Write as _;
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
        "CC",
    ] {
        println!("cargo:rerun-if-env-changed={variable}");
    }

    if env::var_os("CARGO_FEATURE_BUNDLED").is_some() {
        bundled();
        return;
    }

    let library = library_names()[0];
    if let Some(dir) = env::var_os("QVL_LIB_DIR") {
        let dir = PathBuf::from(dir);
        if library_file(&dir).is_none() {
            let why = if dir.is_dir() {
                format!("no {library} there")
            } else {
                "not a directory".to_string()
            };
            not_found(&[format!(
                "QVL_LIB_DIR={}: {why} (when it is set, nowhere else is looked in)",
                dir.display()
            )]);
        }
        link_from(&dir);
        return;
    }

    let mut tried = Vec::new();
    match repository_build() {
        Ok(dir) => {
            link_from(&dir);
            return;
        }
        Err(why) => tried.push(format!("the repository's release build: {why}")),
    }

    match pkg_config() {
        Ok(libs) => {
            let mut dirs = Vec::new();
            let mut others = Vec::new();
            for flag in libs.split_whitespace() {
                if let Some(dir) = flag.strip_prefix("-L") {
                    dirs.push(PathBuf::from(dir));
                } else if let Some(name) = flag.strip_prefix("-l").filter(|name| *name != "qvl") {
                    others.push(name.to_string());
                }
            }
            // pkg-config leaves out the standard directories: a -L is one of the others.
            if let Some(dir) = dirs.iter().find(|dir| library_file(dir).is_some()) {
                link_others(&others);
                link_from(dir);
                return;
            }
            match standard_directories() {
                Ok(()) => {
                    link_others(&others);
                    for dir in &dirs {
                        println!("cargo:rustc-link-search=native={}", dir.display());
                    }
                    println!("cargo:rustc-link-lib=dylib=qvl");
                    return;
                }
                Err(why) => tried.push(format!(
                    "pkg-config --libs qvl: `{libs}`, and {library} is in none of its \
                     directories nor in the linker's standard ones ({why})"
                )),
            }
        }
        Err(why) => {
            tried.push(format!("pkg-config: {why}"));
            match standard_directories() {
                Ok(()) => {
                    println!("cargo:rustc-link-lib=dylib=qvl");
                    return;
                }
                Err(why) => tried.push(format!("the linker's standard directories: {why}")),
            }
        }
    }
    not_found(&tried);
}

/// Stops the build with one message: the places looked in, and the ways out.
fn not_found(tried: &[String]) -> ! {
    let library = library_names()[0];
    let mut message = format!("qvl-sys: cannot find the library {library}. Looked in:\n");
    for place in tried {
        let _ = writeln!(message, "  - {place}");
    }
    let _ = write!(
        message,
        "Build it at the top of the repository with `cmake --workflow --preset release`, or set \
         QVL_LIB_DIR to the directory that holds {library} (or PKG_CONFIG_PATH to where qvl.pc \
         is), or turn on the feature `bundled` (`features = [\"bundled\"]` on the dependency, \
         `--features qvl/bundled` in this workspace), which compiles the library into the crate."
    );
    fail(&message)
}

/// Ends the build script with `message` as its error.
fn fail(message: &str) -> ! {
    eprintln!("{message}");
    std::process::exit(1)
}

fn link_others(names: &[String]) {
    for name in names {
        println!("cargo:rustc-link-lib={name}");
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

/// The top of the source tree around this crate (`bindings/rust/qvl-sys`), when the tree is this
/// library's.
fn repository_top() -> Option<PathBuf> {
    let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR")?);
    let top = manifest.parent()?.parent()?.parent()?;
    top.join("include")
        .join("qvl.h")
        .is_file()
        .then(|| top.to_path_buf())
}

/// `build/release` of the source tree around this crate, when the release build has made the
/// library there; otherwise why not.
fn repository_build() -> Result<PathBuf, String> {
    let top = repository_top().ok_or("the crate is not in the library's source tree")?;
    let dir = top.join("build").join("release");
    // Watched while missing too, so that a release build made later is picked up.
    for name in library_names() {
        println!("cargo:rerun-if-changed={}", dir.join(name).display());
    }
    match library_file(&dir) {
        Some(_) => Ok(dir),
        None => Err(format!("no {} in {}", library_names()[0], dir.display())),
    }
}

/// Whether the C compiler that links Rust programs finds the library by name alone, in its
/// standard directories: it prints the library's path when it does, the bare name when not.
/// A compiler that cannot be asked is taken at its word that it may.
fn standard_directories() -> Result<(), String> {
    if env::var("CARGO_CFG_TARGET_OS").as_deref() == Ok("windows") {
        return Ok(());
    }
    let compiler = env::var_os("CC").unwrap_or_else(|| "cc".into());
    let name = library_names()[0];
    let output = match Command::new(&compiler)
        .arg(format!("-print-file-name={name}"))
        .output()
    {
        Ok(output) => output,
        Err(_) => return Ok(()),
    };
    let printed = PathBuf::from(String::from_utf8_lossy(&output.stdout).trim());
    if output.status.success() && printed.is_absolute() && printed.exists() {
        Ok(())
    } else {
        Err(format!(
            "`{} -print-file-name={name}` does not find it",
            Path::new(&compiler).display()
        ))
    }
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
                // Its first line says it; the rest is advice the message below gives too.
                String::from_utf8_lossy(&output.stderr)
                    .lines()
                    .next()
                    .unwrap_or("")
                    .trim()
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

/// The feature `bundled`: the library's one translation unit compiled here, with the library's
/// own correctly rounded math (`QVL_BUILTIN_MATH`), into a static archive linked into the crate,
/// so that a program needs neither an installed library nor a run path.
///
/// The compiler is `CXX_<target>` or `CXX` when set (a program and, after a space, arguments),
/// else `c++`; it must be GCC or Clang. Its options are the library's own: those of the
/// library's release build (`-O3 -DNDEBUG`, C++17, hidden visibility, position-independent
/// code) and every line of `cmake/compile-flags.txt` that applies, the file the library's own
/// build takes them from. `CXXFLAGS` is not read: an option such as `-ffast-math` would change results. The unit
/// uses no C++ run-time (no exceptions, no RTTI, no library calls), so nothing but the C library
/// is linked with it.
fn bundled() {
    let top = repository_top().unwrap_or_else(|| {
        fail(
            "qvl-sys: the feature `bundled` compiles the library from the source tree the crate \
             sits in (bindings/rust/qvl-sys of a checkout), and there is none around it",
        )
    });
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));
    let unit = top.join("src").join("qvl.cpp");
    let flags_file = top.join("cmake").join("compile-flags.txt");
    for watched in [top.join("src"), top.join("include"), flags_file.clone()] {
        println!("cargo:rerun-if-changed={}", watched.display());
    }

    let target = env::var("TARGET").unwrap_or_default();
    let target_variable = format!("CXX_{}", target.replace('-', "_"));
    println!("cargo:rerun-if-env-changed={target_variable}");
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=AR");
    let given = env::var(&target_variable).or_else(|_| env::var("CXX")).ok();
    if given.is_none() && env::var("HOST").ok().as_deref() != Some(target.as_str()) {
        fail(&format!(
            "qvl-sys: the feature `bundled` builds for {target}, not for this machine: set \
             {target_variable} (or CXX) to a C++ compiler for it"
        ));
    }
    let mut words = given.as_deref().unwrap_or("c++").split_whitespace();
    let program = words.next().unwrap_or("c++").to_string();
    let prefix: Vec<String> = words.map(str::to_string).collect();
    let compiler = || {
        let mut command = Command::new(&program);
        command.args(&prefix);
        command
    };

    let identity = compiler_identity(compiler(), &out, &program);
    let x86_32 = env::var("CARGO_CFG_TARGET_ARCH").as_deref() == Ok("x86");
    let listed = fs::read_to_string(&flags_file).unwrap_or_else(|error| {
        fail(&format!(
            "qvl-sys: cannot read {}: {error}",
            flags_file.display()
        ))
    });
    let holds = |condition: &str| match condition {
        "gnu" => Ok(identity == "gnu"),
        "clang" => Ok(identity == "clang"),
        "x86-32" => Ok(x86_32),
        "builtin-math" => Ok(true),
        other => Err(other.to_string()),
    };
    let mut options = listed_options(&listed, "exact", &holds, &flags_file);
    options.extend(listed_options(&listed, "unit", &holds, &flags_file));

    let object = out.join("qvl.o");
    let mut command = compiler();
    command
        .args(["-DQVL_BUILDING", "-DQVL_BUILTIN_MATH"])
        .arg("-I")
        .arg(top.join("include"))
        .args([
            "-O3",
            "-DNDEBUG",
            "-fPIC",
            "-fvisibility=hidden",
            "-fvisibility-inlines-hidden",
        ])
        .args(&options)
        .arg("-std=c++17")
        .arg("-o")
        .arg(&object)
        .arg("-c")
        .arg(&unit);
    run(command, "compile the library");

    let archive = out.join("libqvl.a");
    if archive.exists() {
        fs::remove_file(&archive).unwrap_or_else(|error| {
            fail(&format!(
                "qvl-sys: cannot remove {}: {error}",
                archive.display()
            ))
        });
    }
    let archiver = env::var_os("AR").unwrap_or_else(|| "ar".into());
    let mut command = Command::new(archiver);
    command.arg("crs").arg(&archive).arg(&object);
    run(command, "make the static archive");

    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=qvl");
}

/// "gnu" or "clang", from the macros the compiler predefines; the build stops on any other.
fn compiler_identity(mut command: Command, out: &Path, program: &str) -> &'static str {
    let empty = out.join("identity.cpp");
    fs::write(&empty, "").unwrap_or_else(|error| {
        fail(&format!(
            "qvl-sys: cannot write {}: {error}",
            empty.display()
        ))
    });
    command.args(["-dM", "-E"]).arg(&empty);
    let macros = run(command, "ask the C++ compiler what it is");
    let defines = |name: &str| {
        macros
            .lines()
            .any(|line| line.starts_with(&format!("#define {name} ")))
    };
    if defines("__clang__") {
        "clang"
    } else if defines("__GNUC__") {
        "gnu"
    } else {
        fail(&format!(
            "qvl-sys: the feature `bundled` needs GCC or Clang, and {program} is neither: set CXX \
             to one of them"
        ))
    }
}

/// The options of one set of `cmake/compile-flags.txt` (lines `SET [CONDITION...]: OPTIONS`)
/// whose conditions all hold, in order.
fn listed_options(
    listed: &str,
    set: &str,
    holds: &dyn Fn(&str) -> Result<bool, String>,
    file: &Path,
) -> Vec<String> {
    let mut options = Vec::new();
    for line in listed.lines() {
        if line.is_empty() || line.starts_with('#') {
            continue;
        }
        let (conditions, listed_here) = line.split_once(':').unwrap_or_else(|| {
            fail(&format!(
                "qvl-sys: {}: not `SET [CONDITION...]: OPTIONS`: {line}",
                file.display()
            ))
        });
        let mut conditions = conditions.split_whitespace();
        if conditions.next() != Some(set) {
            continue;
        }
        let mut all = true;
        for condition in conditions {
            match holds(condition) {
                Ok(true) => {}
                Ok(false) => all = false,
                Err(unknown) => fail(&format!(
                    "qvl-sys: {}: unknown condition {unknown}: {line}",
                    file.display()
                )),
            }
        }
        if all {
            options.extend(listed_here.split_whitespace().map(str::to_string));
        }
    }
    options
}

/// Runs `command` to `what`, and gives its standard output; the build stops if it fails.
fn run(mut command: Command, what: &str) -> String {
    let shown = format!("{command:?}");
    match command.output() {
        Ok(output) if output.status.success() => {
            String::from_utf8_lossy(&output.stdout).into_owned()
        }
        Ok(output) => fail(&format!(
            "qvl-sys: cannot {what}: {shown} failed ({}):\n{}{}",
            output.status,
            String::from_utf8_lossy(&output.stdout),
            String::from_utf8_lossy(&output.stderr)
        )),
        Err(error) => fail(&format!(
            "qvl-sys: cannot {what}: cannot run {shown}: {error}"
        )),
    }
}
