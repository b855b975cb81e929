/*
 * Drives salary exports end to end: rows go into a real database, an exporter built for a bank and
 * layout code gathers them, and the text file it leaves is checked at fixed positions. SetUp
 * inserts one set of rows that suits all the banks tested, so a case only names its bank and
 * layout. Executar fills in the exporter's parameters, runs it, reads the file and deletes it,
 * which lets one test make several runs in the same folder. The cases are parameterised; the file
 * that includes this header instantiates them once per database kind.
 */
#pragma once
// Database cases of the HSBC 269, Citibank 600, Banpará and Viacred credit
// files, run on Firebird and (with FOLHA_PG set) on PostgreSQL: whole runs
// from the gathering of the payment data to the file.
#include <filesystem>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

// Company 1, establishment 1, the agreements of banks 37, 269, 745 and 999
// and two employees paid by credit: José (checking account, 1000.00) and
// Maria (savings account, 500.00).
class LeiautesCredito13Banco : public BancoRegras {
 protected:
  // The base must come first, because Inserir needs the database that it prepares. A skip raised
  // there ends only the base's own function, hence the check that follows.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // mkdtemp writes the generated name over the X's, so it needs a writable array and not a
    // string literal.
    char modelo[] = "/tmp/credito13db.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    // The clock stands on the same day as the DataGerac and DataPgto given in Executar, so a date
    // in a file is the same whichever of them it came from.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 7, 4, 9, 0, 0));
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Um"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL",
            pl::VarArrayOf({1, 1, "Matriz", 2, "12345678000195"}));
    // All four agreements share contract 12 and RAZAO 45, which come back in the files: Banpará's
    // header has them at 24 to 39 as 00000012 and 00000045.
    for (int banco : {37, 269, 745, 999}) {
      Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
              pl::VarArrayOf({banco, "Banco " + std::to_string(banco), 0.0, "60701190"}));
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({banco, 100, "5"}));
      Inserir("ESTABAGENCIA",
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
              "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
              pl::VarArrayOf({1, 1, banco, 100, "555", "9", 1, "12", "45", 7, "1707", "1"}));
    }
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR",
            pl::VarArrayOf({1, "Mensalista", "1"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    // The month is June 2025 but payment falls on 4 July, inside the July range that Executar asks
    // for. Banpará's header shows both, 202506 and 20250704.
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "José", "98765432100", 1, 1000.0);
    Contrato(2, "Maria", "12345678909", 3, 500.0);
  }
  // TearDown also runs after a skipped SetUp; pasta_ is then still empty and there is no folder to
  // remove. The clock, the modes and the queued answers are global, so they are put back for the
  // next test.
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    pl::TnRespostasDialogo::Instancia().Limpar();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    BancoRegras::TearDown();
  }
  // One number serves as person and contract code, and 1000 is added for the account: 1001 and
  // 1002. Both accounts are at bank 745, so the payees are the bank's own for Citibank and another
  // bank's for HSBC.
  static void Contrato(int contr, const std::string& nome, const std::string& cpf, int tipoConta,
                       double liquido) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", pl::VarArrayOf({contr, nome, cpf}));
    Inserir(
        "FUNCCONTRATO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL, MODOPGTO, "
        "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA",
        pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), 101, 3, 745, 100, std::to_string(1000 + contr),
                        "7", tipoConta}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
            pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2025, 7, 4)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            pl::VarArrayOf({1, contr, 10, 5020, liquido}));
  }
  // Runs the layout of the pair; returns the lines of the one file it left
  // (then removed) and its name.
  std::vector<std::string> Executar(int banco, int leiaute, std::string* nome = nullptr,
                                    std::string* avisos = nullptr) {
    auto e = CriarExportadorSalario(banco, leiaute);
    e->PastaArq = pasta_;
    e->CodigoEmpresa = 1;
    e->CodigoEstab = 1;
    e->CodigoBanco = banco;
    e->AgenciaEmpresa = 100;
    e->NumeroConta = "555";
    e->GerarValor = "1";
    // With -1 in both bounds the payees of 1000.00 and 500.00 are both expected in the files, so
    // neither value filters by amount.
    e->ValorLiqDe = -1;
    e->ValorLiqAte = -1;
    e->CodigoPerCalculo = 10;
    e->DataInicial = pl::EncodeDate(2025, 7, 1);
    e->DataFinal = pl::EncodeDate(2025, 7, 31);
    e->DataGerac = pl::EncodeDate(2025, 7, 4);
    e->DataPgto = pl::EncodeDate(2025, 7, 4);
    e->NSA = 3;
    e->Executar();
    if (avisos) *avisos = e->GetGerenteAviso().ParaTexto();
    std::vector<std::string> l;
    // Takes the first file found and deletes it, so that a second run in the same test cannot read
    // the first one's output. With no file the result is empty and nome keeps its earlier value,
    // which is why the tests assert the line count before indexing.
    for (const auto& f : std::filesystem::directory_iterator(pasta_)) {
      if (nome) *nome = f.path().filename().string();
      l = leiautes_teste::Linhas(pl::LerArquivo(f.path().string()));
      std::filesystem::remove(f.path());
      break;
    }
    return l;
  }
  std::string pasta_;
};

// The trailer's 1500,00 is 1000.00 + 500.00. Layout 20999 pads code 45 to four digits in the file
// name, while 1020999 uses it as stored and has 001 in the header.
TEST_P(LeiautesCredito13Banco, ViacredDoBancoAteOArquivo) {
  std::string nome;
  auto l = Executar(999, 20999, &nome);
  EXPECT_EQ(nome, "f004504072025.04");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "1 04072025 45");
  EXPECT_EQ(leiautes_teste::Campo(l[1], 1, 8) + leiautes_teste::Campo(l[2], 1, 8), "0 0000010 000002");
  EXPECT_EQ(l[3], "9 000003 99999999 000001500,00 999");

  l = Executar(999, 1020999, &nome);
  EXPECT_EQ(nome, "f4504072025.04");  // the code as stored in test mode
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "1 04072025 001");
}

// Amounts are in cents: the trailer of layout 10037 reads 000004 for the lines and then 150000 in
// 17 digits, that of layout 1 the same in 11 digits. Citibank's counts the 2 payees, not the
// lines.
TEST_P(LeiautesCredito13Banco, BanparaECitibankDoBancoAteOArquivo) {
  std::string nome, avisos;
  auto l = Executar(37, 10037, &nome, &avisos);
  EXPECT_NE(avisos.find("Arquivo gerado com sucesso: "), std::string::npos) << avisos;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(leiautes_teste::Campo(l[0], 24, 39), "0000001200000045");
  EXPECT_EQ(leiautes_teste::Campo(l[0], 56, 69), "20250620250704");
  EXPECT_EQ(leiautes_teste::Campo(l[3], 16, 38), "00000400000000000150000");

  l = Executar(37, 1, &nome, &avisos);
  ASSERT_EQ(l.size(), 4u) << avisos;
  EXPECT_EQ(leiautes_teste::Campo(l[1], 2, 6) + leiautes_teste::Campo(l[2], 2, 6), "0120101201");
  EXPECT_EQ(leiautes_teste::Campo(l[3], 16, 32), "00000400000150000");

  l = Executar(745, 1, &nome, &avisos);
  EXPECT_EQ(nome, "12345678000195.txt");
  ASSERT_EQ(l.size(), 3u) << avisos;
  EXPECT_EQ(l[0].size(), 600u);
  EXPECT_EQ(l[2].substr(0, 33), "TRL000000000000002000000000150000");
}

// The last six digits of the trailer field, 000008, match the eight lines of the file.
TEST_P(LeiautesCredito13Banco, HSBC269DoBancoAteOArquivo) {
  std::string nome;
  const auto l = Executar(269, 1, &nome);
  EXPECT_EQ(nome, "HSBC0001.txt");
  // Both payees at another bank (account credits, checking and savings):
  // one batch for other banks, none of the bank's own forms.
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(leiautes_teste::Campo(l[1], 12, 13), "03");
  EXPECT_EQ(leiautes_teste::Campo(l[7], 18, 29), "000006000008");
}

}  // namespace teste_regras
