#pragma once
// The Banrisul payslip file from stored calculations, alone and beside the
// Banrisul credit files (240 and 128 positions), on Firebird and PostgreSQL.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/Conexao.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul240.h"
#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class HoleriteBanrisul : public BancoRegras {
 protected:
  // Company 1, establishment 1, the June 2025 period 10 paid on 4 July;
  // contract 1 with events (one health plan with details), contract 2
  // without any.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/holeritebanrisul.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Um"}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, HORACENT, ARRENDCENTHORA", pl::VarArrayOf({1, "0", 1}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA, INSCRFEDERAL",
            pl::VarArrayOf({1, 1, "Matriz Ltda", "São João 2 Ltda.", "12345678000195"}));
    Inserir("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN",
            pl::VarArrayOf({1, 1, "01", "Administração"}));
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", pl::VarArrayOf({1, "Analista de Sistemas", "252105"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "José da Conceição", 3000.0);
    Contrato(2, "Bruno Sá", 1234.0);
    Evento(5002, "Salário", 0, 1, "50.00.02");
    Evento(5020, "Líquido", 0, 1, "50.00.20");
    Evento(5021, "Proventos", 0, 1, "50.00.21");
    Evento(5023, "Descontos", 0, 1, "50.00.23");
    Evento(1, "Horas normais", 1, 1, "01.01.01.01");
    Evento(5, "Adicional", 1, 2, "01.01.02.01");
    Evento(6, "Gratificação", 1, 2, "01.01.02.01");
    Evento(10, "INSS", 3, 3, "98.02.01");
    Evento(11, "Vale transporte", 3, 2, "01.01.02.01");
    Evento(16, "FGTS", 4, 2, "98.01.01");
    Evento(20, "Plano de saúde", 3, 2, "97.09.01");
  }
  void TearDown() override {
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    BancoRegras::TearDown();
  }

  static void Contrato(int contr, const std::string& nome, double salario) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, GRAUINSTR",
            pl::VarArrayOf({contr, nome, "12345678909", D(1985, 3, 10), "07"}));
    Inserir("FUNCCONTRATO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, FORMACALCULO, "
            "NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA",
            pl::VarArrayOf({1, contr, contr, 1, D(2020, 1, 1), 1, 100, "1000", "X"}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, "01"}));
    Inserir("FUNCSALARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1, 1, salario}));
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO",
            pl::VarArrayOf({1, contr, D(2020, 1, 1), 1}));
    Inserir(
        "FUNCPERCALCULO",
        "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATASALARIO, DATACARGO, DATAPGTOFOLHA",
        pl::VarArrayOf({1, contr, 10, D(2020, 1, 1), D(2020, 1, 1), D(2020, 1, 1), D(2025, 7, 4)}));
  }
  static void Evento(int ev, const std::string& descr, int tipo, int refer, const std::string& estrut) {
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOPROCED, REFEREVENTO, CODIGOESTRUT",
            pl::VarArrayOf({ev, descr, tipo, 1, refer, estrut}));
  }
  static void Calc(int contr, int ev, double valor, double base = 0, double refer = 0) {
    Inserir("CALCULOEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, BASEEVENTO, "
            "REFEREVENTO",
            pl::VarArrayOf({1, contr, 10, ev, valor, base, refer}));
  }
  // Contract 1: hours, an amount, INSS, FGTS and a health plan of one
  // operator (a heading line and one detail).
  static void CalculoDoContrato1() {
    Calc(1, 5002, 3000, 3000);
    Calc(1, 5020, 2720, 1);
    Calc(1, 5021, 3150);
    Calc(1, 5023, 430);
    Calc(1, 1, 3000, 0, 13200);
    Calc(1, 5, 150);
    Calc(1, 10, 330, 3000, 11);
    Calc(1, 16, 240, 3000);
    Calc(1, 20, 100);
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, VALORFGTSNORM",
            pl::VarArrayOf({1, 10, 1, 1, 240.0}));
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", pl::VarArrayOf({7, "Operadora A"}));
    Inserir("CALCULOFUNCPLANOSAUDE",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, CODIGODEPEND, TIPODESPESA, "
            "VALOR, VALORBENFEMP, DATAPGTO",
            pl::VarArrayOf({1, 1, 1, 10, 7, 0, 1, 100.0, 0.0, D(2025, 7, 4)}));
  }
  static void Preparar(TmoxOExportBanrisulHolerit& h) {
    h.CodigoEmpresa = 1;
    h.DataInicial = pl::EncodeDate(2025, 7, 1);
    h.DataFinal = pl::EncodeDate(2025, 7, 31);
    h.DataGerac = pl::EncodeDate(2025, 7, 3);
    h.SequenciaArquivo = 3;
    h.NumeroContrato = "4455";
    h.Razao = "81";
    h.DescrTipoServ = "Pagamento Salário";
    h.CodigoTipoCalc = 1;
    h.SalarioProf = 3;
    h.DetPlanoSaude = 4;
  }
  static void Payslip(TmoxOExportBanrisulHolerit& h, int contr) {
    h.Origem = ntOCalculo;
    h.CodigoFuncContr = contr;
    h.CodigoPerCalculo = 10;
    h.Executar();
  }
  // Payment data of a Banrisul run: contracts 1 and 2 from the calculation,
  // then a termination ("R") and a third party ("X") without payslips.
  static std::unique_ptr<TArqSal> DadosPagamento() {
    auto d = std::make_unique<TArqSal>();
    d->CodigoBanco = 41;
    d->NumeroContrato = "123456";
    d->NumContrHolerit = "4455";
    d->Razao = "81";
    d->DescrTipoServ = "Pagamento Salário";
    d->NomeEmpresa = "EMPRESA UM";
    d->AgenciaEmpresa = 1234;
    d->CodigoConta = "98765";
    d->NumeroSeqHolerit = 3;
    d->NumeroSeqArq = 7;
    d->DataGerac = pl::EncodeDate(2025, 7, 3);
    d->TipoInscr = 2;
    d->InscrFederal = "12345678000195";
    const struct {
      const char* chave;
      int codigo;
      const char* origem;
    } favorecidos[] = {{"F000001", 1, "C"}, {"F000002", 2, "C"}, {"F000003", 3, "R"}, {"P000009", 9, "X"}};
    for (const auto& f : favorecidos) {
      TRegE& r = d->GetRegE(d->AddRegE());
      r.ChaveFavorecido = f.chave;
      r.Tipo = std::string(f.chave, 1);
      r.Codigo = f.codigo;
      r.CodigoBanco = 41;
      r.NumeroAgencia = 100;
      r.NumeroConta = "1000";
      r.DigitoConta = "1";
      r.TipoConta = 1;
      r.Nome = std::string("FAVORECIDO ") + f.chave;
      r.CpfFunc = 12345678909;
      r.DataPgto = pl::EncodeDate(2025, 7, 4);
      r.ValorEvento = 100;
      r.Origem = f.origem;
      r.CodigoPerCalculo = 10;
    }
    d->TotalLinhas = d->TotalRegE() + 2;
    return d;
  }
  void Configurar(TmoxOExportBanrisulBase& e) const {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.DataInicial = pl::EncodeDate(2025, 7, 1);
    e.DataFinal = pl::EncodeDate(2025, 7, 31);
    e.DataGerac = pl::EncodeDate(2025, 7, 3);
    e.CodigoTipoCalc = 1;
    e.SalarioProf = 3;
    e.DetPlanoSaude = 4;
    e.GerarHolerit = true;
  }
  // Runs one of the two Banrisul layouts on the payment data.
  std::string Gravar(bool b240, const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    b240_ = std::make_unique<TmoxOExportBanrisul240>();
    b128_ = std::make_unique<TmoxOExportBanrisul>();
    TmoxOExportBanrisulBase& e =
        b240 ? static_cast<TmoxOExportBanrisulBase&>(*b240_) : static_cast<TmoxOExportBanrisulBase&>(*b128_);
    Configurar(e);
    if (aviso) *aviso = &e.GetGerenteAviso();
    return b240 ? b240_->GravarArquivo(d) : b128_->GravarArquivo(d);
  }
  // The golden file, written by hand from the record tables.
  static std::string Golden() {
    return pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) +
                          "/wagebase/tests/fixtures/leiautes/BanrisulHolerite.golden");
  }
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& a : std::filesystem::directory_iterator(pasta_))
      r.push_back(a.path().filename().string());
    return r;
  }
  static std::vector<std::string> Linhas(const std::string& bytes) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < bytes.size();) {
      const std::size_t fim = bytes.find("\r\n", i);
      r.push_back(bytes.substr(i, fim - i));
      i = fim + 2;
    }
    return r;
  }
  static std::string Campo(const std::string& linha, int de, int ate) {
    return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportBanrisul240> b240_;
  std::unique_ptr<TmoxOExportBanrisul> b128_;
};

TEST_P(HoleriteBanrisul, ArquivoIgualAoGoldenECamposPorPosicao) {
  CalculoDoContrato1();
  TmoxOExportBanrisulHolerit h(pasta_ + "/Sao Joao  Ltda HJULHO 2025 0007");
  Preparar(h);
  Payslip(h, 1);
  Payslip(h, 2);
  EXPECT_FALSE(pl::ArquivoExiste(h.NomeArquivo()));  // only Finalizar writes
  h.Finalizar();
  const std::string bytes = pl::LerArquivo(h.NomeArquivo());
  EXPECT_EQ(bytes, Golden());

  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 2u + 18u + 12u + 1u);
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 80u) << "linha " << i;
    const std::string seq = std::to_string(i + 1);
    EXPECT_EQ(Campo(l[i], 73, 80), std::string(8 - seq.size(), '0') + seq) << "linha " << i;
  }
  struct {
    std::size_t linha;
    int de, ate;
    const char* texto;
  } campos[] = {
      // header
      {0, 1, 5, "00041"},
      {0, 6, 13, "20250601"},
      {0, 14, 31, "PAGAMENTO SALARIO "},
      {0, 32, 39, "20250703"},
      {0, 40, 43, "0003"},
      {0, 44, 56, "SAO JOAO 2 L "},
      {0, 57, 62, "004455"},
      {0, 63, 66, "081 "},
      {0, 67, 72, "01  00"},
      // company
      {1, 1, 2, "05"},
      {1, 3, 50, "MATRIZ LTDA 12345678000195                      "},
      {1, 51, 72, "                      "},
      // employee
      {2, 1, 2, "10"},
      {2, 3, 6, "0100"},
      {2, 7, 15, "000001000"},
      {2, 16, 16, "X"},
      {2, 17, 32, "0000000000000001"},
      {2, 33, 67, "JOSE DA CONCEICAO                  "},
      {2, 68, 72, "     "},
      // competence, job, admission: upper-case ASCII
      {3, 1, 23, "20COMPETENCIA: 06/2025 "},
      {3, 24, 67, "FOLHA MENSAL                                "},
      {4, 1, 10, "20FUNCAO: "},
      {4, 11, 50, "ANALISTA DE SISTEMAS          CBO:252105"},
      {5, 1, 23, "20ADMISSAO: 01/01/2020 "},
      {5, 24, 50, "ADMINISTRACAO              "},
      // earnings: hours reference, an amount without reference
      {6, 1, 6, "300001"},
      {6, 7, 35, "HORAS NORMAIS                "},
      {6, 36, 50, "220:00  3000,00"},
      {7, 36, 50, "     0   150,00"},
      // deductions: percentage; event with details has a blank value; the
      // heading detail has blank sequence and value
      {8, 1, 6, "400010"},
      {8, 36, 50, " 11,00   330,00"},
      {9, 42, 50, "         "},
      {10, 1, 6, "40    "},
      {10, 7, 35, "OPERADORA A                  "},
      {10, 36, 50, "               "},
      {11, 1, 6, "40   1"},
      {11, 42, 50, "   100,00"},
      // totals
      {12, 1, 32, "50SALARIO BASE:                 "},
      {12, 33, 50, "           3000,00"},
      {13, 3, 50, "TOTAL DE PROVENTOS/VANTAGENS:            3150,00"},
      {16, 3, 50, "BASE FGTS:                               3000,00"},
      {19, 3, 50, "VALOR FGTS:                               240,00"},
      // the employee without events: 12 lines
      {20, 17, 32, "0000000000000002"},
      {24, 1, 2, "50"},
      {31, 1, 2, "50"},
      // trailer
      {32, 1, 16, "9900000200000033"},
  };
  for (const auto& c : campos)
    EXPECT_EQ(Campo(l[c.linha], c.de, c.ate), pl::Utf8ToCp1252(c.texto))
        << "linha " << c.linha << ", posições " << c.de << " a " << c.ate;
  EXPECT_EQ(Campo(l[32], 17, 72), std::string(56, ' '));
}

TEST_P(HoleriteBanrisul, ContagensDoTrailer) {
  // Two employees of 20 and 15 lines.
  CalculoDoContrato1();
  Calc(1, 6, 50);
  Calc(1, 11, 20);
  Calc(2, 1, 1000, 0, 60);
  Calc(2, 5, 10);
  Calc(2, 10, 5, 1000, 7.5);
  TmoxOExportBanrisulHolerit h(pasta_ + "/H");
  Preparar(h);
  Payslip(h, 1);
  ASSERT_EQ(h.Linhas().size(), 2u + 20u);
  Payslip(h, 2);
  ASSERT_EQ(h.Linhas().size(), 2u + 35u);
  h.Finalizar();
  const std::vector<std::string> l = Linhas(pl::LerArquivo(h.NomeArquivo()));
  ASSERT_EQ(l.size(), 38u);
  EXPECT_EQ(Campo(l[37], 1, 16), "9900000200000038");
  EXPECT_EQ(Campo(l[37], 73, 80), "00000038");

  // Finalizar alone: the trailer only.
  TmoxOExportBanrisulHolerit vazio(pasta_ + "/V");
  Preparar(vazio);
  vazio.Finalizar();
  EXPECT_EQ(pl::LerArquivo(vazio.NomeArquivo()), "9900000000000001" + std::string(56, ' ') + "00000002\r\n");
}

TEST_P(HoleriteBanrisul, TipoDeFolhaDoCabecalho) {
  const struct {
    int tipoCalc;
    const char* tipo;
  } casos[] = {{1, "01"}, {7, "02"}, {8, "03"}, {20, "07"}, {21, "07"}, {23, "07"}, {11, "09"}, {0, "09"}};
  for (const auto& c : casos) {
    TmoxOExportBanrisulHolerit h(pasta_ + "/H");
    Preparar(h);
    h.CodigoTipoCalc = c.tipoCalc;
    Payslip(h, 2);
    EXPECT_EQ(Campo(pl::Utf8ToCp1252(h.Linhas()[0]), 67, 68), c.tipo) << c.tipoCalc;
  }

  // A vacation receipt as the first payee gives "04"; the header is written
  // once, from the first payee, whatever the later ones are.
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 7), 1, D(2025, 8, 5), D(2025, 7, 4)}));
  Inserir("FERIASEVENTO",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
          "VALOREVENTO, BASEEVENTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 7, 7), 1, 1, 4000.0, 0.0}));
  TmoxOExportBanrisulHolerit h(pasta_ + "/H");
  Preparar(h);
  h.Origem = ntOFerias;
  h.CodigoFuncContr = 1;
  h.DataInicialFerias = pl::EncodeDate(2025, 7, 7);
  h.Executar();
  Payslip(h, 2);
  ASSERT_EQ(h.Linhas().size(), 2u + 13u + 12u);
  EXPECT_EQ(Campo(pl::Utf8ToCp1252(h.Linhas()[0]), 67, 68), "04");
  EXPECT_EQ(Campo(h.Linhas()[6], 1, 35), "300001Horas normais                ");
  EXPECT_EQ(Campo(h.Linhas()[6], 42, 50), "  4000,00");
  EXPECT_EQ(Campo(h.Linhas()[0], 1, 2), "00");
  for (std::size_t i = 1; i < h.Linhas().size(); ++i) EXPECT_NE(Campo(h.Linhas()[i], 1, 2), "00") << i;
}

TEST_P(HoleriteBanrisul, CreditoEHoleriteDeUmaExportacao) {
  CalculoDoContrato1();
  for (bool b240 : {true, false}) {
    SCOPED_TRACE(b240 ? "240" : "128");
    pl::TnAviso* aviso = nullptr;
    const std::string credito = Gravar(b240, *DadosPagamento(), &aviso);
    // Trade name of establishment 1 cleaned, month of DataInicial, NumeroSeqArq.
    const std::string holerite = pasta_ + "/Sao Joao  Ltda HJULHO 2025 0007";
    EXPECT_TRUE(pl::ArquivoExiste(credito));
    // Same payees as the golden one: "R" and "X" get no payslip.
    EXPECT_EQ(pl::LerArquivo(holerite + ".txt"), Golden());
    const std::string texto = aviso->ParaTexto();
    EXPECT_NE(texto.find(credito), std::string::npos) << texto;
    EXPECT_NE(texto.find(holerite), std::string::npos) << texto;
    EXPECT_EQ(Arquivos().size(), 2u);
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directory(pasta_);
  }
}

TEST_P(HoleriteBanrisul, RecusaSemCortarENenhumArquivo) {
  CalculoDoContrato1();
  struct Caso {
    const char* nome;
    std::function<void(TArqSal&)> preparar;
    const char* trecho;
  } casos[] = {
      {"valor de 10 posições",
       [](TArqSal&) {
         pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 2");
         Calc(2, 5, 1000000);
       },
       "Holerite Banrisul, funcionário 2 (Bruno Sá): Valor do evento 5 \"1000000,00\" não cabe em 9 "
       "posições. "
       "Arquivo não gerado."},
      {"contrato de 7 posições", [](TArqSal& d) { d.NumContrHolerit = "1234567"; },
       "NumeroContrato \"1234567\" não cabe em 6 posições."},
      {"Razao de 4 posições", [](TArqSal& d) { d.Razao = "0810"; }, "Razao \"0810\" não cabe em 3 posições."},
      {"conta que não é número",
       [](TArqSal&) {
         pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET NUMEROCONTA = '12-3' WHERE CODIGOFUNCCONTR = 2");
       },
       "Holerite Banrisul, funcionário 2 (Bruno Sá): Conta do funcionário \"12-3\" não é um número."},
      {"conta de 10 dígitos",
       [](TArqSal&) {
         pl::ExecutarSQLDireto(
             "UPDATE FUNCCONTRATO SET NUMEROCONTA = '1234567890' WHERE CODIGOFUNCCONTR = 2");
       },
       "NumeroConta \"1234567890\" não cabe em 9 posições."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (bool b240 : {true, false}) {
      auto d = DadosPagamento();
      c.preparar(*d);
      pl::TnAviso* aviso = nullptr;
      const std::string m = MensagemDe([&] { Gravar(b240, *d, &aviso); });
      EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
      // Neither the credit file nor the payslip file.
      EXPECT_TRUE(Arquivos().empty());
      EXPECT_TRUE(aviso->IsEmpty());
    }
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 2");
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET NUMEROCONTA = '1000'");
  }
}

// Inside an export run the payslip file waits with the credit file for the
// commit: undone, no file is left; committed, both are in place.
TEST_P(HoleriteBanrisul, NumaExportacaoOHoleriteSaiComOCreditoDepoisDoCommit) {
  CalculoDoContrato1();
  const std::string holerite = pasta_ + "/Sao Joao  Ltda HJULHO 2025 0007.txt";
  for (bool confirmar : {false, true}) {
    SCOPED_TRACE(confirmar ? "confirmada" : "desfeita");
    std::string credito;
    {
      pl::TTransacao t;
      TnPublicacaoArquivos run;
      credito = Gravar(false, *DadosPagamento());
      run.Publicar();
      EXPECT_TRUE(Arquivos().size() == 2u && !pl::ArquivoExiste(holerite) && !pl::ArquivoExiste(credito));
      if (confirmar) t.Commit();
    }
    if (confirmar) {
      EXPECT_TRUE(pl::ArquivoExiste(credito));
      EXPECT_EQ(pl::LerArquivo(holerite), Golden());
    } else {
      EXPECT_TRUE(Arquivos().empty());
    }
  }
}

TEST_P(HoleriteBanrisul, SemArquivoDeCreditoNaoFicaHolerite) {
  CalculoDoContrato1();
  for (bool b240 : {true, false}) {
    SCOPED_TRACE(b240 ? "240" : "128");
    // A folder in the credit file's place: the credit file cannot be saved.
    const std::string credito = pasta_ + (b240 ? "/BANRISUL2400001.0001" : "/BANRISUL0001.0001");
    std::filesystem::create_directories(credito + "/ocupado");
    EXPECT_THROW(Gravar(b240, *DadosPagamento()), std::exception);
    EXPECT_FALSE(pl::ArquivoExiste(pasta_ + "/Sao Joao  Ltda HJULHO 2025 0007.txt"));
    EXPECT_EQ(Arquivos(), std::vector<std::string>{std::filesystem::path(credito).filename().string()});
    std::filesystem::remove_all(credito);
  }
}

TEST_P(HoleriteBanrisul, FuncionarioSemDadosNoPeriodoERecusado) {
  TmoxOExportBanrisulHolerit h(pasta_ + "/H");
  Preparar(h);
  EXPECT_EQ(MensagemDe([&] { Payslip(h, 3); }),
            "Holerite Banrisul, funcionário 3: sem os dados do funcionário no período de cálculo 10 "
            "(cadastro, local, cargo ou salário). Arquivo não gerado.");
  EXPECT_TRUE(h.Linhas().empty());
}

}  // namespace teste_regras
