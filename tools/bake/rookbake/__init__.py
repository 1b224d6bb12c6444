"""The baker's generators."""
