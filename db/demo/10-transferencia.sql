-- What a transfer of a contract to the other company of the group needs:
-- the establishments' organogram accounts the contracts' branch rows name
-- are analytic (the account a branch row takes), the eSocial motive "Transferência de
-- empregado", its cause and the situation of the closing leave; the CNAE of
-- company 1's establishment, which the previous-employment row of the
-- destination contract describes (without it no such row is written, and
-- the destination's July would start at the admission, not the transfer).
UPDATE ORGANOGRAMA SET TIPOCONTA = 2 WHERE CLASSIFORGAN = '01';
INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO)
  VALUES ('11', 'Transferência de empregado para empresa do mesmo grupo', DATE '2014-01-01');
INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, CODIGOMOTIVODESLIG, PERCMULTAFGTS)
  VALUES (99, 'Transferência de empresa', '0', '0', '11', 0);
INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES (12, 'Transferência', '12', '0');
INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL)
  VALUES ('4712100', 'Comércio varejista de mercadorias em geral');
UPDATE ESTAB SET CODIGOATIVFEDERAL = '4712100' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;
