// Stand-in source for a library whose folder has no code yet.
