-- What the merge of working schedules compares beyond the schedule's own
-- columns: whether its times may float and the kind of its break.
ALTER TABLE HORARIO ADD PERMITEFLEX CHAR(1);
ALTER TABLE HORARIO ADD TIPOINTERVAL SMALLINT;
