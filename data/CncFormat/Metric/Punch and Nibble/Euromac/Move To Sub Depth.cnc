?A punch strikes through the sheet: there is no depth to move to.
