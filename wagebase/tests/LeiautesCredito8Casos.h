#pragma once
// Database cases of the FEBRABAN PIX, Bradesco and ABC Brasil credit layouts,
// run on Firebird and (with FOLHA_PG set) on PostgreSQL: the establishment
// address of ABC Brasil and whole runs from the gathering to the file.
#include <cstdlib>
#include <filesystem>

#include "LeiautesLinhas.h"
#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportABCBrasil240.h"
#include "wagebase/banklayouts/nmoxOExportBradescoPagFor500.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class LeiautesCredito8Banco : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/credito8db.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    BancoRegras::TearDown();
  }

  // Company 1, establishment 1 with its address, the agreements of banks 237
  // and 246, the June 2025 period paid on 04/07/2025 and two employees paid
  // by credit: José (checking account) and Maria (savings account).
  void Base() {
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Ação"}));
    Inserir("TIPOLOGRADOURO", "CODIGOTIPOLOGR, DESCRTIPOLOGR", pl::VarArrayOf({2, "AVENIDA"}));
    Inserir("MUNICIPIO", "SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC", pl::VarArrayOf({"SP", 1, "SÃO PAULO"}));
    Inserir("ESTAB",
            "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, CODIGOTIPOLOGR, ENDERESTAB, "
            "NUMENDERESTAB, COMPLENDERESTAB, CEPENDERESTAB, SIGLAESTADO, CODIGOMUNIC",
            pl::VarArrayOf({1, 1, "Matriz", 2, "12345678000195", 2, "PAULISTA", "1000", "CONJ 5", "01.310-100",
                            "SP", 1}));
    for (int banco : {237, 246}) {
      Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
              pl::VarArrayOf({banco, "Banco " + std::to_string(banco), 0.0, banco == 237 ? "60746948" : "28195667"}));
      // Bradesco's digits, modulo 11: agency 0100 by 5 4 3 2, 4, 11 - 4 = 7;
      // account 555 by 2 3 4, 45, remainder 1, "P" (ABC Brasil's are not checked).
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA",
              pl::VarArrayOf({banco, 100, banco == 237 ? "7" : "5"}));
      Inserir(
          "ESTABAGENCIA",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
          "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
          pl::VarArrayOf({1, 1, banco, 100, "555", banco == 237 ? "P" : "9", 1, "0012", "", 7, "05", "1"}));
    }
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR", pl::VarArrayOf({1, "Mensalista", "1"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "José", "12345678909", 1, 1000.0);
    Contrato(2, "Maria", "98765432100", 2, 500.0);
  }
  void Contrato(int contr, const std::string& nome, const std::string& cpf, int tipoConta, double liquido) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, CEP, SIGLAESTADO, CODIGOMUNIC, ENDERECO",
            pl::VarArrayOf({contr, nome, cpf, "01310-100", "SP", 1, "RUA AÇÃO"}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL, MODOPGTO, "
        "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
        // Bradesco's digits of 1001 and 1002: 1x2 + 1x5 = 7, digit 4; 2x2 + 1x5 = 9, digit 2.
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), 101, 3, 237, 100, std::to_string(1000 + contr),
                        contr == 1 ? "4" : "2", tipoConta}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2025, 7, 4)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, 10, 5020, liquido}));
  }
  // The export parameters of the screen for the bank's agreement.
  void Configurar(TmoxOExportBase& e, int banco) const {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.CodigoBanco = banco;
    e.AgenciaEmpresa = 100;
    e.NumeroConta = "555";
    e.GerarValor = "1";
    e.ValorLiqDe = -1;
    e.ValorLiqAte = -1;
    e.DataInicial = pl::EncodeDate(2025, 7, 1);
    e.DataFinal = pl::EncodeDate(2025, 7, 31);
    e.DataGerac = pl::EncodeDate(2025, 7, 4);
    e.DataPgto = pl::EncodeDate(2025, 7, 4);
  }
  std::vector<std::string> Linhas(const std::string& nome) const {
    return leiautes_teste::Linhas(pl::LerArquivo(pasta_ + "/" + nome));
  }

  std::string pasta_;
};

TEST_P(LeiautesCredito8Banco, ABCBrasilEnderecoDoEstabelecimento) {
  Base();
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB", pl::VarArrayOf({1, 2, "FILIAL"}));
  TnmoxOExportABCBrasil240 e;
  e.CodigoEmpresa = 1;
  e.CodigoEstab = 1;
  const TnEnderecoEstabABC a = e.LerEnderecoEstab();
  EXPECT_EQ(a.DescrTipoLograd, "AVENIDA");
  EXPECT_EQ(a.Endereco, "PAULISTA");
  EXPECT_EQ(a.Numero, "1000");
  EXPECT_EQ(a.Complemento, "CONJ 5");
  EXPECT_EQ(a.Cep, "01.310-100");
  EXPECT_EQ(a.NomeMunic, "SÃO PAULO");
  EXPECT_EQ(a.SiglaEstado, "SP");
  // Without street type or city, and without a row: empty texts.
  e.CodigoEstab = 2;
  EXPECT_EQ(e.LerEnderecoEstab().DescrTipoLograd, "");
  e.CodigoEstab = 3;
  EXPECT_EQ(e.LerEnderecoEstab().Endereco, "");
}

TEST_P(LeiautesCredito8Banco, ABCBrasilDoBancoAteOArquivo) {
  Base();
  auto e = CriarExportadorSalario(246, 1);
  Configurar(*e, 246);
  e->Executar();
  const auto l = Linhas("1234567800019520250704.TXT");
  // Both payees bank at 237 with account credits (checking, savings): no
  // own-bank batch can pay them, so both go in one batch for other banks.
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(leiautes_teste::Campo(l[1], 143, 222),
            "AVENIDA PAULISTA              01000CONJ 5         SAO PAULO           01310100SP");
  EXPECT_EQ(leiautes_teste::Campo(l[2], 44, 48) + leiautes_teste::Campo(l[2], 120, 134), "JOSE 000000000100000");
  EXPECT_EQ(leiautes_teste::Campo(l[3], 44, 48) + leiautes_teste::Campo(l[3], 120, 134), "MARIA000000000050000");
  EXPECT_EQ(leiautes_teste::Campo(l[5], 18, 29), "000001000006");
  // The clerk is told, payee by payee, before sending the file to 246.
  const std::string aviso = e->GetGerenteAviso().ParaTexto();
  EXPECT_NE(aviso.find("Favorecidos de outro banco com conta do tipo crédito em conta"), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("Empresa: 1 - Empregado 1 - JOSE - Banco: 237 - Tipo de conta: 1"), std::string::npos)
      << aviso;
  EXPECT_NE(aviso.find("Empresa: 1 - Empregado 2 - MARIA - Banco: 237 - Tipo de conta: 2"), std::string::npos)
      << aviso;
}

TEST_P(LeiautesCredito8Banco, FebrabanPixDoBancoAteOArquivo) {
  Base();
  pl::nConfig().SetValor("ExportarArquivoFebrabanPix", "1");
  auto e = CriarExportadorSalario(246, 0);
  Configurar(*e, 246);
  e->Executar();
  const auto l = Linhas("FEBRABANPIX0407.txt");
  // Checking and savings accounts: one batch of salaries by PIX transfer.
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(leiautes_teste::Campo(l[0], 1, 3) + leiautes_teste::Campo(l[0], 103, 111), "246BANCO 246");
  EXPECT_EQ(leiautes_teste::Campo(l[1], 10, 13), "3045");
  EXPECT_EQ(leiautes_teste::Campo(l[2], 44, 48) + leiautes_teste::Campo(l[2], 120, 134), "JOSE 000000000100000");
  // The ISPB of the payee's bank (237), from its register.
  EXPECT_EQ(leiautes_teste::Campo(l[2], 178, 201), "000123456789096074694801");
  EXPECT_EQ(leiautes_teste::Campo(l[3], 9, 14) + leiautes_teste::Campo(l[3], 233, 240), "00002B60746948");
  EXPECT_EQ(leiautes_teste::Campo(l[4], 9, 14) + leiautes_teste::Campo(l[5], 233, 240), "00003A60746948");
  const std::string aviso = e->GetGerenteAviso().ParaTexto();
  EXPECT_NE(aviso.find("FEBRABANPIX0407.txt"), std::string::npos);
  // A PIX transfer reaches any bank: no warning.
  EXPECT_EQ(aviso.find("Favorecidos de outro banco"), std::string::npos) << aviso;
}

TEST_P(LeiautesCredito8Banco, BradescoDoBancoAteOArquivo) {
  Base();
  {
    auto e = CriarExportadorSalario(237, 20237);
    Configurar(*e, 237);
    e->Executar();
    const auto l = Linhas("Bradesco00010017.REM");
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(leiautes_teste::Campo(l[0], 33, 36) + leiautes_teste::Campo(l[0], 158, 163), "0012000007");
    EXPECT_EQ(leiautes_teste::Campo(l[2], 16, 17), "05");
    EXPECT_EQ(leiautes_teste::Campo(l[2], 44, 48), "JOSE ");
  }
  {
    auto e = CriarExportadorSalario(237, 60237);
    Configurar(*e, 237);
    e->Executar();
    EXPECT_EQ(Linhas("Bradesco0001.0017.REM").size(), 10u);
  }
  {
    pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
    auto e = CriarExportadorSalario(237, 30237);
    Configurar(*e, 237);
    e->NSA = 100;
    e->CodigoTipoCalc = 11;
    e->Executar();
    EXPECT_EQ(e->GetGerarSalario().Ordenar, "1, 5, 3, 10");
    EXPECT_NE(e->GetGerarSalario().GetSQLFavorecidos().find("order by 1, 5, 3, 10"), std::string::npos);
    const auto l = Linhas("PP0407.REM");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(leiautes_teste::Campo(l[1], 122, 135) + leiautes_teste::Campo(l[2], 122, 135),
              "0000000000010000000000000101");
    EXPECT_EQ(e->NSA, 101);
  }
}

TEST_P(LeiautesCredito8Banco, SemContaDaEmpresaNadaEGravado) {
  Base();
  auto e = CriarExportadorSalario(237, 20237);
  Configurar(*e, 237);
  e->NumeroConta = "999";
  EXPECT_EQ(MensagemDe([&] { e->Executar(); }), "Agência/Conta da Empresa não encontradas");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

}  // namespace teste_regras
