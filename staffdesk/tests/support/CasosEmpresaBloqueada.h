/*
 * Checks which companies a query screen lists for each block type, and under which description.
 * The fixture gives four companies different configuration histories, and Consultar runs the
 * screen for a type and a range of companies and returns its rows as sorted text. The tests run
 * once per database kind given as parameter.
 */
#pragma once
// The companies blocked for eSocial: company 1 blocked in 2020 and unblocked
// by its latest configuration (2023), company 2 blocked by the user, company
// 3 with an empty block, company 4 without configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "staffdesk/exports-imports/utilities/nMoxDPeSocialEmpresaBloqueadaConsulta.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_empresa_bloqueada {

inline std::vector<std::string> Fixture() {
  std::vector<std::string> r;
  for (int e = 1; e <= 4; ++e) {
    const std::string c = std::to_string(e);
    r.push_back("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + c + ", 'Empresa " + c + "')");
    r.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (" + c + ", 1, 'Matriz " + c + "')");
  }
  // A second establishment for company 1, which must still appear once, under the name of
  // establishment 1.
  r.push_back("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial 1')");
  r.push_back("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, BLOQUEIOESOCIAL) VALUES (1, DATE '2020-01-01', 1)");
  r.push_back("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, BLOQUEIOESOCIAL) VALUES (1, DATE '2023-01-01', 0)");
  r.push_back("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, BLOQUEIOESOCIAL) VALUES (2, DATE '2021-01-01', 2)");
  r.push_back("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, BLOQUEIOESOCIAL) VALUES (3, DATE '2021-01-01', NULL)");
  return r;
}

class EmpresaBloqueadaFixture : public teste_tela_pasta::TelaComPastaFixture,
                                public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  EmpresaBloqueadaFixture() : TelaComPastaFixture("empbloq", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // "company|name|kind" lines, sorted (the query imposes no order).
  std::vector<std::string> Consultar(const std::string& tipo, const std::string& empresas = "1..4") {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPeSocialEmpresaBloqueadaConsulta");
    auto* t = static_cast<staffdesk::TnMoxDPeSocialEmpresaBloqueadaConsulta*>(
        static_cast<pl::TnDMDovodOrozacxTab*>(dm));
    t->SetControlValues("pEmpresa", empresas);
    t->SetControlValues("pTipo", tipo);
    t->Executar();
    std::vector<std::string> r;
    // A reference to data inside the screen, so the rows are turned into text before the screen is
    // destroyed.
    auto& d = t->Dados();
    for (d.First(); !d.Eof(); d.Next())
      r.push_back(d.Fields(0)->AsString() + "|" + d.Fields(1)->AsString() + "|" + d.Fields(2)->AsString());
    pl::DestruirDMDefinitivo(dm);
    std::sort(r.begin(), r.end());
    return r;
  }
};

TEST_P(EmpresaBloqueadaFixture, EmpresaBloqueadaPorTipo) {
  // Type 0 does not filter. Company 4 lies within 1..4 but has no configuration, so it is left
  // out, while company 3's null block counts as unblocked.
  EXPECT_EQ(Consultar("0"), (std::vector<std::string>{"1|Matriz 1|Desbloqueado",
                                                      "2|Matriz 2|Bloqueio automático alterado pelo usuário",
                                                      "3|Matriz 3|Desbloqueado"}));
  // The type asked for is one above the stored block: 1 finds the stored 0, along with the null,
  // and 3 finds the stored 2.
  EXPECT_EQ(Consultar("1"), (std::vector<std::string>{"1|Matriz 1|Desbloqueado", "3|Matriz 3|Desbloqueado"}));
  EXPECT_EQ(Consultar("3"), std::vector<std::string>{"2|Matriz 2|Bloqueio automático alterado pelo usuário"});
  // Type 2 matches a stored 1, which only company 1 has, in 2020. Its 2023 row replaces that one,
  // so the list is empty.
  EXPECT_TRUE(Consultar("2").empty()) << "company 1's 2020 block is not in force";
  EXPECT_EQ(Consultar("0", "2"), std::vector<std::string>{"2|Matriz 2|Bloqueio automático alterado pelo usuário"});
}

}  // namespace teste_empresa_bloqueada
