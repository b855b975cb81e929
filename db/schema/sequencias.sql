-- Sequences (generators).

-- Id of a payroll calculation run (CLCFOLHA.IDCALCULO).
CREATE SEQUENCE GEN_IDCLCFOLHA;

-- Key of the calculation memory lines (MEMORIACALCULO.SEQ).
CREATE SEQUENCE GEN_SEQMEMORIACALCULO;

-- Key of the recorded class-type shares (CALCULOPROF.SEQ).
CREATE SEQUENCE GEN_SEQCALCULOPROF;

-- Key of a monthly calculation history row.
CREATE SEQUENCE GENHISTCALCULOMENSAL;

-- Id of a SEFIP generation run (CLCSEFIP.IDCALCULO).
CREATE SEQUENCE GEN_IDCLCSEFIP;
