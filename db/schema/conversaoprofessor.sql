-- What the conversion of old-model teacher contracts needs beyond the
-- tables' own columns: the nocturnal old class type a teacher class type
-- stands for and whether a contract's class type is out by a schedule
-- leave.

-- The old class type whose nocturnal hours the class type takes.
ALTER TABLE PROFTIPOAULA ADD CODIGOTIPOAULANOT INTEGER;

-- The class type is left out of the schedule while the contract is on leave ('1').
ALTER TABLE FUNCCONTRATOPROF ADD AFASTESCALA CHAR(1);
