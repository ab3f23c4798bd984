// Builds the shared precompiled headers; the libraries and test programs reuse them.
