-- What a transfer of a contract to the other company of the group needs:
-- the establishments' organogram accounts the contracts' branch rows name
-- are analytic (the account a branch row takes), the eSocial motive "Transferência de
-- empregado", its cause and the situation of the closing leave.
UPDATE ORGANOGRAMA SET TIPOCONTA = 2 WHERE CLASSIFORGAN = '01';
INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO)
  VALUES ('11', 'Transferência de empregado para empresa do mesmo grupo', DATE '2014-01-01');
INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, CODIGOMOTIVODESLIG, PERCMULTAFGTS)
  VALUES (99, 'Transferência de empresa', '0', '0', '11', 0);
INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, TEMPOSERVICO) VALUES (12, 'Transferência', '12', '0');
