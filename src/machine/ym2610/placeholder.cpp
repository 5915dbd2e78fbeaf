// Placeholder so that the library exists before the chip is written.
