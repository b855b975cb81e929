#pragma once
// The worker-credit loan import: company 1 with establishments of the CNPJ
// root 12.345.678, company 2 with another CNPJ; Ana (contract 10, eSocial
// registration M10, category 101) and Beto (contract 11); voucher types 7
// (TPDESC 1) and 8 (TPDESC 2); period 3 of competence 03/2025.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/imports/nMoxDPImportacaoeConsignado.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_econsignado {

inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'M', "
      "'12345678000271')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (2, 1, 'O', "
      "'98765432000110')",
      "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, TPDESC) VALUES (1, 7, 'Consignado', 1)",
      "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, TPDESC) VALUES (1, 8, 'Outro', 2)",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '11122233344')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Beto', '05566677788')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 10, 1, 1, DATE '2020-01-01', 101, 'M10')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 11, 2, 1, DATE '2020-01-01', 101, 'M11')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 3, 1, "
      "DATE '2025-03-01')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 4, 1, "
      "DATE '2025-04-01')",
  };
}

// A loan line: institution 341, the worker's CPF and registration, the
// employer's inscription (kind 1), the amounts with commas between thousands.
inline std::string Linha(const std::string& contrato, const std::string& cpf, const std::string& matricula,
                         const std::string& inscricao, const std::string& competArquivo = "03/2025") {
  return "341;Banco X;" + contrato + ";" + cpf + ";" + matricula + ";1;CNPJ;" + inscricao +
         ";TRAB;EMPREGADOR;10/01/2025;31/12/2025;02/2025;11/2025;10;150.25;\"1,502.50\";1,400.00;3;1;101;"
         "Empregado;" + competArquivo;
}

class EconsignadoFixture : public teste_tela_pasta::TelaComPastaFixture,
                           public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  EconsignadoFixture() : TelaComPastaFixture("econsig", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  void TearDown() override {
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    TelaComPastaFixture::TearDown();
  }
  staffdesk::TnMoxDPImportacaoeConsignado& Tela() {
    if (!tela_) tela_ = pl::CriarDMNovo("TnMoxDPImportacaoeConsignado");
    return *static_cast<staffdesk::TnMoxDPImportacaoeConsignado*>(tela_);
  }
  // Reads the file; the tree's texts (kind and text), "erro ..." on a raise.
  std::vector<std::string> Ler(const std::vector<std::string>& linhas, const std::string& tipoVale = "7",
                               const std::string& periodo = "3") {
    std::string c = "cabecalho\r\n";
    for (const std::string& l : linhas) c += l + "\r\n";
    pl::GravarConteudoEmArquivo((pasta_ / "emprestimos.csv").string(), c);
    auto& t = Tela();
    t.LimparMsgTreeLista();
    for (const auto& [a, v] : TValores{{"pCodigoEmpresa", "1"}, {"pCompet", periodo}, {"pCodigoTipoVale", tipoVale},
                                       {"pArquivoAbrir", (pasta_ / "emprestimos.csv").string()}})
      t.SetControlValues(a, v);
    return Capturar([&] { t.Executar(); });
  }
  std::vector<std::string> Persistir() {
    Tela().LimparMsgTreeLista();
    return Capturar([&] { Tela().GetForm().ClicarBotao("nActPersistirDados"); });
  }
  template <class F>
  std::vector<std::string> Capturar(F&& f) {
    std::vector<std::string> r;
    try {
      f();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = Tela().MsgTreeProprio();
    for (pl::TnNoMsg n : arv.Filhos(0)) {
      r.push_back(std::to_string(arv.No(n)->Tipo) + " " + arv.No(n)->Texto);
      for (pl::TnNoMsg g : arv.Filhos(n)) r.push_back("  " + arv.No(g)->Texto);
    }
    return r;
  }
  static std::string Vales() {
    auto ds = pl::ExecutarSQL("SELECT V.CODIGOFUNCCONTR, V.SEQ, V.NRDOC, V.VALORLIBERADO, V.EHECONSIGNADO, P.COMPET, "
                              "P.TIPODESCONTO, P.VALORPARCELA FROM VALE V JOIN VALEPARCELA P ON P.CODIGOEMPRESA = "
                              "V.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = V.CODIGOFUNCCONTR AND P.DATAVALE = V.DATAVALE "
                              "AND P.SEQ = V.SEQ ORDER BY 1, 2, 6");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? " " : "") + ds->Fields(i)->AsString();
      r += "; ";
    }
    return r;
  }
  static bool Contem(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
      if (x.find(s) != std::string::npos) return true;
    return false;
  }
  pl::TnComponent* tela_ = nullptr;
};

// Reading: the CNPJ root matches the company's establishment, an employer
// of another company and an unknown worker are reported, a short line is
// named, the amounts with thousands commas are read.
TEST_P(EconsignadoFixture, EconsignadoLeituraECasamento) {
  const auto r = Ler({Linha("C-1", "11122233344", "M10", "12345678"), Linha("C-2", "98765432000110", "", "98765432000110"),
                      Linha("C-3", "5566677788", "", "12.345.678/0002-71"), "1;2;3",
                      Linha("C-4", "99999999999", "", "12345678")});
  pl::TnClientDataSet& g = Tela().nClientDataSetDadosArquivo();
  ASSERT_EQ(g.RecordCount(), 2) << ::testing::PrintToString(r);
  g.First();
  EXPECT_EQ(g.FieldByName("CODIGOFUNCCONTRATO")->AsInteger(), 10);
  EXPECT_EQ(g.FieldByName("NUMEROINSCRICAOEMPREGADOR")->AsString(), "12345678000271");
  EXPECT_DOUBLE_EQ(g.FieldByName("VALOREMPRESTIMO")->AsFloat(), 1502.5);
  EXPECT_DOUBLE_EQ(g.FieldByName("VALORLIBERADO")->AsFloat(), 1400);
  EXPECT_EQ(g.FieldByName("COMPETENCIAINICIODESCONTO")->AsDateTime(), pl::EncodeDate(2025, 2, 1));
  EXPECT_EQ(g.FieldByName("CPF")->AsString(), "111.222.333-44");
  g.Next();
  EXPECT_EQ(g.FieldByName("CODIGOFUNCCONTRATO")->AsInteger(), 11);
  EXPECT_TRUE(Contem(r, "Tipo de Inscrição do Empregador é diferente do Tipo de Inscrição da Empresa selecionada. "
                        "(98.765.432/0001-10)"));
  EXPECT_TRUE(Contem(r, "Linha 5: quantidade de campos inválida."));
  EXPECT_TRUE(Contem(r, "Registro não importado: Contrato com CPF (999.999.999-99), está com a Matrícula eSocial "
                        "divergente."));
  EXPECT_TRUE(Contem(r, "Empréstimos lidos com sucesso."));
  // Only the header: an empty grid and no confirmation.
  EXPECT_FALSE(Contem(Ler({}), "Empréstimos lidos com sucesso."));
  EXPECT_EQ(Tela().nClientDataSetDadosArquivo().RecordCount(), 0);
}

// Persisting records each loan with the instalment of the period's
// competence; a re-import replaces the open instalment.
TEST_P(EconsignadoFixture, EconsignadoPersistirEReimportar) {
  const std::vector<std::string> arquivo = {Linha("C-1", "11122233344", "M10", "12345678"),
                                            Linha("C-3", "05566677788", "", "12345678")};
  Ler(arquivo);
  auto r = Persistir();
  EXPECT_TRUE(Contem(r, "Empréstimos cadastrados com sucesso.")) << ::testing::PrintToString(r);
  EXPECT_EQ(Tela().nClientDataSetDadosArquivo().RecordCount(), 0);
  EXPECT_EQ(Vales(), "10 1 C-1 1400 1 01/03/2025 1 150,25; 11 1 C-3 1400 1 01/03/2025 1 150,25; ");
  Ler(arquivo);
  Persistir();
  EXPECT_EQ(Vales(), "10 1 C-1 1400 1 01/03/2025 1 150,25; 11 1 C-3 1400 1 01/03/2025 1 150,25; ");
  // A paid instalment of the competence: the loan leaves the grid in the
  // checking pass with its notice, nothing else is written for it.
  pl::ExecutarSQLDireto("UPDATE VALEPARCELA SET TIPODESCONTO = 4 WHERE CODIGOFUNCCONTR = 10");
  Ler(arquivo);
  r = Persistir();
  EXPECT_TRUE(Contem(r, "o funcionário já possuiu uma parcela com status paga. (Número Contrato: C-1 / Funcionário: "
                        "10 - Ana)"))
      << ::testing::PrintToString(r);
  EXPECT_EQ(Vales(), "10 1 C-1 1400 1 01/03/2025 4 150,25; 11 1 C-3 1400 1 01/03/2025 1 150,25; ");
}

// The voucher type must be an e-consignado one; a file of another
// competence writes nothing; a failing writing pass writes nothing and
// leaves every row in the grid.
TEST_P(EconsignadoFixture, EconsignadoRecusas) {
  auto r = Ler({Linha("C-1", "11122233344", "M10", "12345678")}, "8");
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0], "erro No campo Tipo de Desconto deve ser demonstrado para o usuário apenas os registros que estão "
                  "configurados com a opção 1- eConsignado.");
  Ler({Linha("C-1", "11122233344", "M10", "12345678")}, "7", "4");
  r = Persistir();
  EXPECT_TRUE(Contem(r, "A competência do arquivo esta divergente do período de cálculo selecionado. Revise!"));
  EXPECT_EQ(Vales(), "");
  // A total of instalments the voucher cannot hold fails the writing pass
  // at its last loan.
  std::string ruim = Linha("C-8", "11122233344", "M10", "12345678");
  ruim.replace(ruim.find(";10;150.25;"), 11, ";100000;150.25;");
  Ler({Linha("C-1", "11122233344", "M10", "12345678"), Linha("C-9", "05566677788", "", "12345678"), ruim});
  r = Persistir();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].rfind("erro ", 0), 0u) << ::testing::PrintToString(r);
  EXPECT_EQ(Vales(), "");
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM VALE")->Fields(0)->AsInteger(), 0);
  EXPECT_EQ(Tela().nClientDataSetDadosArquivo().RecordCount(), 3);
}

}  // namespace teste_econsignado
