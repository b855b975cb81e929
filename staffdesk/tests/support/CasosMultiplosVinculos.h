#pragma once
// The multiple-employment tables generation, run as the host runs it:
// employee links first, service providers once no employee is left, people
// already migrated never read again, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ControleUsuario.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_multiplos_vinculos {

// Ana (CPF 111) has contracts 1/10 and 2/20: 1/10 links 2/20 twice (kinds 1
// and 2), 2/20 links 1/10 with kind 2. Provider 5 (CPF 222) is marked and paid
// in February 2024.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '111.111.111-11')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, 10, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (2, 20, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
      "CODIGOFUNCCONTROUTRO, DATAFINAL) VALUES (1, 10, 1, 1, 2, 20, DATE '2024-06-30')",
      "INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
      "CODIGOFUNCCONTROUTRO) VALUES (1, 10, 2, 2, 2, 20)",
      "INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
      "CODIGOFUNCCONTROUTRO) VALUES (2, 20, 1, 2, 1, 10)",
      "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, MULTVINCTERC, FORMACALCULOIRRF) "
      "VALUES (5, 'Beto', '222.222.222-22', '1', 1)",
      "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ) VALUES (1, 5, DATE '2024-02-01', 1)",
  };
}

class MultiplosVinculosFixture : public teste_tela_pasta::TelaComPastaFixture,
                                 public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  MultiplosVinculosFixture() : TelaComPastaFixture("multvinc", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  void TearDown() override {
    pl::ControleUsuario()->Restaurar();
    pl::TnRespostasDialogo::Instancia().Limpar();
    TelaComPastaFixture::TearDown();
  }
  pl::TnResultadoExecucao Rodar(const char* confirma = "Sim") {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("*Confirma*", confirma);
    pl::TnRespostasDialogo::Instancia().Adicionar("Tem certeza que deseja continuar*", "Sim");
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPGerarTabelasMultiplosVinculos";
    p.Valores = {{"pDataCompetencia", "01/2024"}};
    return pl::ExecutarTela(p);
  }
  static std::vector<std::string> Linhas(const char* sql) {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i)
        l += (i ? "|" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      r.push_back(l);
    }
    return r;
  }
  static std::vector<std::string> Func() {
    return Linhas("SELECT TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, EXTRACT(YEAR FROM COMPETINI), "
                  "TIPOVINCULO, EXTRACT(MONTH FROM COMPETFIM), ORDEMCALCULO FROM MULTIPLOVINCULOFUNC ORDER BY 3, 4");
  }
  static std::vector<std::string> Terc() {
    return Linhas("SELECT TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOTERC, TIPOVINCULO, COMPETFIM, "
                  "ORDEMCALCULO FROM MULTIPLOVINCULOTERC ORDER BY 3, 4");
  }
  static std::vector<std::string> Pessoas() {
    return Linhas("SELECT TIPOMULTVINCULO, INSCRFEDERAL FROM MULTIPLOVINCULO ORDER BY 1, 2");
  }
};

// First run: the employee only (two links of 2/20 give one row, the first;
// kind 2 gets order 0). Second run: the provider. Third: nothing.
TEST_P(MultiplosVinculosFixture, MultVincFuncionariosDepoisTerceiros) {
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(r.Transacao, "confirmada");
  EXPECT_NE(r.Arvore.ParaTexto().find("Dados gravados com sucesso."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_EQ(Pessoas(), std::vector<std::string>{"1|111.111.111-11"});
  EXPECT_EQ(Func(), (std::vector<std::string>{"1|111.111.111-11|1|10|2024|2|-|0",
                                              "1|111.111.111-11|2|20|2024|1|6|1"}));
  EXPECT_TRUE(Terc().empty());
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Pessoas(), (std::vector<std::string>{"1|111.111.111-11", "2|222.222.222-22"}));
  EXPECT_EQ(Terc(), std::vector<std::string>{"2|222.222.222-22|1|5|3|-|1"});
  EXPECT_EQ(Func().size(), 2u);
  r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Pessoas().size(), 2u);
  EXPECT_EQ(Func().size(), 2u);
  EXPECT_EQ(Terc().size(), 1u);
}

// Not an administrator, or a refused confirmation: one warning, nothing written.
TEST_P(MultiplosVinculosFixture, MultVincRecusas) {
  pl::ControleUsuario()->SetAdministrador(false);
  auto r = Rodar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_NE(r.Arvore.ParaTexto().find("Usuário não participante do Grupo Administrador!"), std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_TRUE(Pessoas().empty());
  pl::ControleUsuario()->SetAdministrador(true);
  r = Rodar("Não");
  EXPECT_NE(r.Arvore.ParaTexto().find("Processo Abortado Pelo Usuário!"), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_TRUE(Pessoas().empty());
}

// Two people with one CPF: left out with the warning, and the provider
// waits while that employee stays a candidate.
TEST_P(MultiplosVinculosFixture, MultVincCpfDuplicado) {
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 2 WHERE CODIGOEMPRESA = 2");
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Ana B', "
                        "'111.111.111-11')");
  for (int i = 0; i < 2; ++i) {
    const auto r = Rodar();
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find("Existe mais de um Funcionário para o CPF: 111.111.111-11, necessário "
                                        "incluir manualmente."),
              std::string::npos)
        << r.Arvore.ParaTexto();
  }
  EXPECT_TRUE(Pessoas().empty());
  EXPECT_TRUE(Func().empty());
  EXPECT_TRUE(Terc().empty());
}

// A failing statement: the run's transaction is undone.
TEST_P(MultiplosVinculosFixture, MultVincFalhaNaoGravaNada) {
  pl::ExecutarSQLDireto("DELETE FROM FUNCOUTROCONTR");
  pl::ExecutarSQLDireto("DROP TABLE MULTIPLOVINCULOTERC");
  const auto r = Rodar();
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(r.Transacao, "desfeita");
  EXPECT_NE(r.Arvore.ParaTexto().find("Dados não foram gravados."), std::string::npos) << r.Arvore.ParaTexto();
  EXPECT_TRUE(Pessoas().empty());
}

}  // namespace teste_multiplos_vinculos
