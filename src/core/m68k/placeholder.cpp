// Placeholder so that the library exists before the core is written.
