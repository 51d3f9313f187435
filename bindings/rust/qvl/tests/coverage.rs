//! Every function of the list is reached from this crate: a function added to the library's
//! list (and so to qvl-sys) fails here until the safe crate calls it too.
macro_rules! names {
    ($(($family:ident, $name:ident, $result:ty, ($($parameter:ident: $type:ty),*))),* $(,)?) => {
        [$(stringify!($name)),*]
    };
}

#[test]
fn every_listed_function_is_called_by_the_safe_crate() {
    // The code of the crate, comments dropped, cut into identifiers.
    let source = include_str!("../src/lib.rs");
    let code: String = source
        .lines()
        .map(|line| line.find("//").map_or(line, |comment| &line[..comment]))
        .collect::<Vec<_>>()
        .join("\n");
    let identifiers: Vec<&str> = code
        .split(|c: char| !(c.is_ascii_alphanumeric() || c == '_'))
        .collect();
    let missing: Vec<&str> = qvl_sys::for_each_function!(names)
        .iter()
        .copied()
        .filter(|name| !identifiers.contains(name))
        .collect();
    assert!(
        missing.is_empty(),
        "not called by the qvl crate: {missing:?}"
    );
}
