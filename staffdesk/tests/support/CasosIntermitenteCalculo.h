/*
 * Adds to the base fixture the rows a calculation needs, then gives tests two helpers over the
 * same case: Calcular runs the calculation screen and Recibo reads back one column of a stored
 * receipt. Both are fixed to company 1 and convocation 1, the pair that SetUp links the contracts
 * to.
 */
#pragma once
// The intermittent fixture ready for a calculation: the events of type 40,
// the official tables of 2025 and contracts 1 and 2 linked to convocation 1.
#include "staffdesk/tests/support/CasosIntermitente.h"

namespace teste {

class CalculoIntermitente : public CasosIntermitente {
 protected:
  void SetUp() override {
    CasosIntermitente::SetUp();
    // The skip in the base SetUp ends only that call. Without this check the inserts below would
    // run with no database open.
    if (IsSkipped()) return;
    TFabricaDadosFolha f;
    // Has to come before the event loop, which registers each event for the companies known to f.
    f.Empresa({.Codigo = 9, .Nome = "Outra"});  // registers the events for company 1 and 9
    const std::vector<TEventoTeste> eventos = {
        {1, "01.01.01.01", "Salário", 1, 1, 1, {1, 40}},
        {500, "98.02.01", "INSS", 80, 3, 3, {1, 40}},
        {502, "98.01.01", "FGTS", 82, 2, 3, {1, 40}},
        {5020, "99.01.01", "Líquido", 99, 2, 2, {1, 40}},
    };
    for (const auto& e : eventos) f.Evento(e);
    Vinculo(1, 1);
    Vinculo(2, 1);
    TabelasOficiais();
  }
  // The minimum wage, INSS and IRRF of 2025, one band each, and the
  // company's size option.
  static void TabelasOficiais() {
    // One band each keeps expected amounts easy to work out by hand: 7.5 % of 1000 is 75, with
    // nothing to deduct.
    for (const char* s :
         {"INSERT INTO SALARIOMINIMO (DATAINICIAL, VALOR) VALUES (DATE '2025-01-01', 1518.00)",
          "INSERT INTO TABELAINSSPER (CODIGOTABINSS, DATAINICIAL, SALARIOMINIMO, SALARIOMINIMO2) "
          "VALUES (1, DATE '2025-01-01', 1518.00, 1518.00)",
          "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
          "VALUES (1, DATE '2025-01-01', 0, 8157.41, 7.5, 0)",
          "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, DEDUCAOSIMPLIFICADA, VALORMINRECOL, VALORMINRECOL13) "
          "VALUES (DATE '2025-01-01', 189.59, 607.20, 10.00, 10.00)",
          "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
          "VALUES (DATE '2025-01-01', 1, 0, NULL, 0, 0)",
          "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS) "
          "VALUES (1, DATE '2010-03-01', 1, 0)"})
      Sql(s);
  }
  static pl::TnResultadoExecucao Calcular(std::vector<std::pair<std::string, std::string>> extra) {
    std::vector<std::pair<std::string, std::string>> v = {{"CodigoEmpresa", "1"}, {"CodigoConvocacao", "1"}};
    // The caller's values follow the two fixed ones, in the order given.
    for (auto& e : extra) v.push_back(e);
    return Rodar("TnmoxDPCalculoIntermitente", std::move(v));
  }
  static pl::Variant Recibo(int contrato, pl::TDateTime compet, const char* coluna) {
    auto ds = pl::ExecutarSQL(std::string("SELECT ") + coluna +
                                  " FROM RECIBOINTERMITENTE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :F "
                                  "AND CODIGOCONVOCACAO = 1 AND COMPET = :C",
                              pl::VarArrayOf({contrato, pl::Variant::FromDate(compet)}));
    // A contract without a receipt for that month gives an empty Variant instead of a read from a
    // missing row.
    return ds->IsEmpty() ? pl::Variant() : ds->Fields(0)->AsVariant();
  }
};

}  // namespace teste
