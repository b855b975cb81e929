#pragma once
// One contract of the eSocial benchmarks, with what its admission (S-2200)
// requires: the worker's CPF, name, sex, race, education and birth date, the
// eSocial registration number, work place, job, salary, schedule and union,
// and, one in three, a dependant.
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/builders/BlockCommand.h"

namespace bench_esocial {

inline std::string Cpf(int c) { return std::to_string(10000000000LL + c); }

inline void AdicionarContratoAdmitido(pl::TAutoExecBlockCommand& b, int c) {
  using pl::Variant;
  b.AddCommand(
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR, RACACOR, "
      "ENDERECO, NUMEROENDER, CEP, CODIGOMUNIC, SIGLAESTADO) VALUES (:P, 'Trabalhador da Silva', :CPF, DATE "
      "'1990-05-10', 'M', '07', 1, 'Rua Um', '10', '01001000', 3550308, 'SP')",
      Variant{c, Cpf(c)});
  b.AddCommand(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM, CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, :C, :P, 1, DATE '2018-02-01', 101, :M)",
      Variant{c, c, "M" + std::to_string(c)});
  b.AddCommand(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOADM) VALUES (1, "
      ":C, DATE '2018-02-01', 1, 1)",
      Variant(c));
  b.AddCommand(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, DATE "
      "'2018-02-01', 1)",
      Variant(c));
  b.AddCommand(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (1, :C, DATE '2018-02-01', 1, 1, :V)",
      Variant{c, 2000.0 + c % 997});
  b.AddCommand(
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, REGIMEJOR) VALUES "
      "(1, :C, DATE '2018-02-01', 1, 1)",
      Variant(c));
  b.AddCommand(
      "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :C, "
      "DATE '2018-02-01', 1)",
      Variant(c));
  if (c % 3 == 0)
    b.AddCommand(
        "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
        "PARENTESCO, IDADELIMIR, IDADELIMSALFAM) VALUES (1, :C, 1, 'Filho da Silva', DATE '2015-04-10', 3, "
        "21, 14)",
        Variant(c));
}

}  // namespace bench_esocial
