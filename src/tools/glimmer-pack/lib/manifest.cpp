// The manifest layer of glimmer-pack.
