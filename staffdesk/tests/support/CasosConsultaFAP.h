/*
 * Plants FAP data for companies 1 to 4, runs the consultation screen for a year and compares its
 * grid, as text lines, with the expected ones. The fixture hands the SQL list to its base and
 * takes the connection type from the test parameter, so the same case runs for each type it is
 * instantiated with. Consultar creates the screen, sets the year, executes it and copies the rows
 * out before destroying it.
 */
#pragma once
// The FAP consultation of a year: company 1 with two establishments' rates
// and a message without status, company 2 without establishment rows and a
// status without message, company 3 with neither, company 4 with both; a
// row of another year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "staffdesk/exports-imports/employer-contribution/nMoxDPConsultaFAP.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_consulta_fap {

inline std::vector<std::string> Fixture() {
  // Establishment 2's rate goes in before establishment 1's, yet the expected lines have 1 first,
  // so the order comes from the consultation and not from insertion. The 0.9 rate of 2023 must not
  // show among the lines of 2024.
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Empresa Tres')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial Sul')",
      "INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, ANO, DATAHORACONSULTA, STATUS, OBSERVACAO) VALUES "
      "(1, 2024, TIMESTAMP '2024-02-03 10:20:30', NULL, 'Rates taken from the returns')",
      "INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, ANO, DATAHORACONSULTA, STATUS, OBSERVACAO) VALUES "
      "(2, 2024, NULL, 1, NULL)",
      "INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, ANO) VALUES (3, 2024)",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (4, 'Empresa Quatro')",
      "INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, ANO, STATUS, OBSERVACAO) VALUES (4, 2024, 2, 'Sem resposta')",
      "INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, ANO, STATUS) VALUES (1, 2023, 2)",
      "INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT) "
      "VALUES (1, 2, 2024, 1, 1.25, 2)",
      "INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT) "
      "VALUES (1, 1, 2024, 1, 0.5, 3)",
      "INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT) "
      "VALUES (1, 1, 2023, 1, 0.9, 3)",
  };
}

class ConsultaFAPFixture : public teste_tela_pasta::TelaComPastaFixture,
                           public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ConsultaFAPFixture() : TelaComPastaFixture("consultafap", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // The grid's lines: "company|name|establishment|name|FAP|date time|observation".
  std::vector<std::string> Consultar(const std::string& ano) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPConsultaFAP");
    // Neither cast is checked at run time, so the name given to CriarDMNovo has to create exactly
    // this class.
    auto* t = static_cast<staffdesk::TnMoxDPConsultaFAP*>(static_cast<pl::TnDMDovodOrozacxGrid*>(dm));
    t->SetControlValues("pAno", ano);
    t->Executar();
    std::vector<std::string> r;
    pl::TnClientDataSet& d = t->Dados();
    for (d.First(); !d.Eof(); d.Next()) {
      std::string l;
      for (int i = 0; i < d.FieldCount(); ++i) {
        const pl::TField* f = d.Fields(i);
        std::string v = f->AsString();
        // In this mask mm is the month and nn the minutes: 3 February 2024 at 10:20:30 becomes
        // 03/02/2024 10:20:30. A null date gives empty text.
        if (f->FieldName() == "DATAHORACONSULTA")
          v = f->IsNull() ? "" : pl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f->AsDateTime());
        if (f->FieldName() == "PERCENTUALFAP") v = f->IsNull() ? "" : pl::FormatFloat("0.00", f->AsFloat());
        // Empty values keep their bars: company 2 has neither rate nor date, hence the three bars
        // in a row before its status.
        l += (i ? "|" : "") + v;
      }
      r.push_back(l);
    }
    // d refers to the screen's dataset, so the screen goes only after the last row is copied into
    // r.
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
};

TEST_P(ConsultaFAPFixture, ConsultaFAPLinhasDoAno) {
  // Companies 2 to 4 have no rates but still give one line each, as establishment 1 under the
  // company's own name. The last column joins status and message with a dash, shows the one that
  // exists, or says there is none.
  EXPECT_EQ(Consultar("2024"),
            (std::vector<std::string>{
                "1|Empresa Um|1|Matriz|0,50|03/02/2024 10:20:30|Mensagem: Rates taken from the returns",
                "1|Empresa Um|2|Filial Sul|1,25|03/02/2024 10:20:30|Mensagem: Rates taken from the returns",
                "2|Empresa Dois|1|Empresa Dois|||Status: Consultado",
                "3|Empresa Tres|1|Empresa Tres|||Nenhuma observação",
                "4|Empresa Quatro|1|Empresa Quatro|||Status: Erro - Mensagem: Sem resposta"}));
  EXPECT_TRUE(Consultar("2022").empty());
}

}  // namespace teste_consulta_fap
