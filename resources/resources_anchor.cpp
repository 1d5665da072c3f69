// Holds the compiled-in resources.
