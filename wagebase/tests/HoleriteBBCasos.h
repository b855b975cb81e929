#pragma once
// The Banco do Brasil payslip file from stored calculations, alone and
// beside the credit files, on Firebird and on PostgreSQL.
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
#include "wagebase/banklayouts/nmoxOExportBB.h"
#include "wagebase/banklayouts/nmoxOExportBB200.h"
#include "wagebase/salarypayment/nMoxOExportBBHolerit.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class HoleriteBB : public BancoRegras {
 protected:
  // Company 1, establishment 1, the June 2025 monthly period 10 paid on
  // 4 July; contract 1 born on 15 July (a birthday message) with events,
  // contract 2 without any.
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/holeritebb.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", pl::VarArrayOf({1, "Empresa Um"}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, HORACENT, ARRENDCENTHORA", pl::VarArrayOf({1, "0", 1}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEFANTASIA, INSCRFEDERAL",
            pl::VarArrayOf({1, 1, "Matriz Ltda", "Fantasia", "12345678000195"}));
    Inserir("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN",
            pl::VarArrayOf({1, 1, "01", "Administração"}));
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", pl::VarArrayOf({1, "Analista de Sistemas", "252105"}));
    Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({11, "Folha Mensal"}));
    Inserir(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        pl::VarArrayOf({1, 10, 11, D(2025, 6, 1), D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
    Contrato(1, "José da Conceição", D(1990, 7, 15), 3000.0);
    Contrato(2, "Bruno Sá", D(1985, 6, 10), 1234.0);
    Evento(5002, "Salário", 0, 1, "50.00.02");
    Evento(5020, "Líquido", 0, 1, "50.00.20");
    Evento(5021, "Proventos", 0, 1, "50.00.21");
    Evento(5023, "Descontos", 0, 1, "50.00.23");
    Evento(1, "Horas normais", 1, 1, "01.01.01.01");
    Evento(5, "Adicional", 1, 2, "01.01.02.01");
    Evento(10, "INSS", 3, 3, "98.02.01");
    Evento(16, "FGTS", 4, 2, "98.01.01");
    Evento(20, "Plano de saúde", 3, 2, "97.09.01");
  }
  void TearDown() override {
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    BancoRegras::TearDown();
  }

  void Contrato(int contr, const std::string& nome, const pl::Variant& nasc, double salario) {
    Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, GRAUINSTR",
            pl::VarArrayOf({contr, nome, "12345678909", nasc, "07"}));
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
  // The results of contract 1: hours, an amount without reference, INSS,
  // FGTS and a health plan of one operator.
  void CalculoDoContrato1() {
    Calc(1, 5002, 3000, 3000);
    Calc(1, 5020, 2720, 1);  // base: IR dependants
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
  void Preparar(TmoxOExportBBHolerit& h) const {
    h.CodigoEmpresa = 1;
    h.NumeroAgencia = 1234;
    h.NumeroConta = "98765";
    h.NumeroContrato = "4455";
    h.SequenciaArquivo = 3;
    h.SalarioProf = 3;
    h.DetPlanoSaude = 4;
  }
  static void Payslip(TmoxOExportBBHolerit& h, int contr) {
    h.Origem = ntOCalculo;
    h.CodigoFuncContr = contr;
    h.CodigoPerCalculo = 10;
    h.Executar();
  }
  // Payment data of a Banco do Brasil run paying contracts 1 and 2.
  static std::unique_ptr<TArqSal> DadosPagamento() {
    auto d = std::make_unique<TArqSal>();
    d->CodigoBanco = 1;
    d->NumeroContrato = "123456";
    d->NumContrHolerit = "4455";
    d->NomeEmpresa = "EMPRESA UM";
    d->AgenciaEmpresa = 1234;
    d->CodigoConta = "98765";
    d->NumeroSeqHolerit = 3;
    d->DataGerac = pl::EncodeDate(2025, 7, 3);
    d->TipoInscr = 2;
    d->InscrFederal = "12345678000195";
    for (int contr : {1, 2}) {
      TRegE& r = d->GetRegE(d->AddRegE());
      r.ChaveFavorecido = "F00000" + std::to_string(contr);
      r.Tipo = "F";
      r.Codigo = contr;
      r.CodigoBanco = 1;
      r.NumeroAgencia = 100;
      r.NumeroConta = "1000";
      r.TipoConta = 1;
      r.Nome = "FUNC " + std::to_string(contr);
      r.CpfFunc = 12345678909;
      r.DataPgto = pl::EncodeDate(2025, 7, 4);
      r.ValorEvento = 100;
      r.TipoServico = 30;
      r.Origem = "C";
      r.CodigoPerCalculo = 10;
      r.CEP = "90020000";
    }
    d->TotalLinhas = 4;
    return d;
  }
  // The golden file, written from the layout tables (both test programs).
  static std::string Golden() {
    return pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) +
                          "/wagebase/tests/fixtures/leiautes/BBHolerite.golden");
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

  std::string pasta_;
};

TEST_P(HoleriteBB, ArquivoIgualAoGoldenEBlocosPorFuncionario) {
  CalculoDoContrato1();
  TmoxOExportBBHolerit h(pasta_ + "/BB_H0012.0001");
  Preparar(h);
  Payslip(h, 1);
  Payslip(h, 2);
  EXPECT_FALSE(pl::ArquivoExiste(h.NomeArquivo()));  // only Finalizar writes
  h.Finalizar();
  EXPECT_EQ(h.NomeArquivo(), pasta_ + "/BB_H0012.0001.txt");
  const std::string bytes = pl::LerArquivo(h.NomeArquivo());
  EXPECT_EQ(bytes, Golden());

  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 1u + 18u + 11u + 1u);
  for (const std::string& linha : l) EXPECT_EQ(linha.size(), 100u);
  // Field by field, one line of each kind.
  struct Campo {
    std::size_t linha;
    int de, ate;
    const char* texto;
  } campos[] = {
      // file header
      {0, 1, 23, "00000000000000000000000"},
      {0, 24, 27, "1234"},
      {0, 28, 38, "00000098765"},
      {0, 39, 44, "EDO001"},
      {0, 45, 56, "000000004455"},
      {0, 57, 62, "000003"},
      {0, 63, 72, "0031500001"},
      {0, 73, 80, "20250600"},
      {0, 81, 88, "04072025"},
      {0, 89, 100, "            "},
      // employee record
      {1, 1, 14, "00000000000000"},
      {1, 15, 20, "000001"},
      {1, 21, 23, "001"},
      {1, 24, 27, "0100"},
      {1, 28, 38, "00000001000"},
      {1, 39, 40, "17"},
      {1, 41, 80, "JOSE DA CONCEICAO                       "},
      {1, 81, 91, "12345678909"},
      {1, 92, 100, "         "},
      // text line frame: event with hours reference
      {8, 1, 14, "00000000000000"},
      {8, 15, 20, "000001"},
      {8, 21, 22, "07"},
      {8, 23, 23, "2"},
      {8, 24, 27, "1   "},
      {8, 28, 56, "HORAS NORMAIS                "},
      {8, 57, 62, "220:00"},
      {8, 63, 71, "  3000,00"},
      {8, 72, 72, "0"},
      {8, 73, 100, "                            "},
      // no reference: blanks; percentage
      {9, 57, 62, "      "},
      {10, 57, 71, " 11,00   330,00"},
      // event with detail lines: blank value; heading detail: blank sequence and value
      {11, 63, 71, "         "},
      {12, 24, 27, "    "},
      {12, 63, 71, "         "},
      {13, 24, 27, "1   "},
      {13, 63, 71, "   100,00"},
      // totals, birthday message, bases with their flags
      {14, 24, 72, "PROV:  3150,00   DESC:   430,00    LIQ:  2720,001"},
      {15, 24, 56, "PARABENS! FELIZ ANIVERSARIO 15/07"},
      {18, 57, 72, "DEPENDENTES: 011"},
      // the employee without events: ten lines
      {19, 15, 20, "000002"},
      {19, 39, 40, "10"},
      {29, 21, 22, "10"},
      // trailer
      {30, 1, 38, "99999999999999999999999999999999999999"},
      {30, 39, 49, "00000000002"},
  };
  for (const Campo& c : campos) {
    ASSERT_LT(c.linha, l.size());
    EXPECT_EQ(
        l[c.linha].substr(static_cast<std::size_t>(c.de - 1), static_cast<std::size_t>(c.ate - c.de + 1)),
        pl::Utf8ToCp1252(c.texto))
        << "linha " << c.linha << ", posições " << c.de << " a " << c.ate;
  }
}

TEST_P(HoleriteBB, FinalizarSemFuncionarioSoTrailer) {
  TmoxOExportBBHolerit h(pasta_ + "/BB_H0012.0001");
  Preparar(h);
  h.Finalizar();
  EXPECT_EQ(pl::LerArquivo(h.NomeArquivo()),
            std::string(38, '9') + "00000000000" + std::string(51, ' ') + "\r\n");
}

TEST_P(HoleriteBB, ValorQueNaoCabeERecusadoSemDeixarArquivos) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    const char* trecho;
  } casos[] = {
      {"valor de 10 posições", [] { Calc(1, 5, 1000000); },
       "Holerite Banco do Brasil, funcionário 1 (José da Conceição): Valor do evento 5 \"1000000,00\" não "
       "cabe em 9 "
       "posições. Arquivo não gerado."},
      {"líquido de 9 posições", [] { Calc(1, 5020, 100000); },
       "funcionário 1 (José da Conceição): Líquido \"100000,00\" não cabe em 8 posições."},
      {"mais de 99 linhas",
       [] {
         // 10 lines, the birthday message and 89 events.
         for (int ev = 100; ev < 189; ++ev) {
           Evento(ev, "Evento " + std::to_string(ev), 1, 2, "01.01.02.01");
           Calc(1, ev, 1);
         }
       },
       "funcionário 1 (José da Conceição): Quantidade de linhas do holerite \"100\" não cabe em 2 posições."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");
    c.preparar();
    for (bool cnab : {true, false}) {
      auto d = DadosPagamento();
      TmoxOExportBB a;
      TmoxOExportBB200 b;
      TmoxOExportBase& e = cnab ? static_cast<TmoxOExportBase&>(a) : static_cast<TmoxOExportBase&>(b);
      e.PastaArq = pasta_;
      e.CodigoEmpresa = 1;
      e.CodigoEstab = 1;
      e.GerarHolerit = true;
      try {
        cnab ? a.GravarArquivo(*d) : b.GravarArquivo(*d);
        ADD_FAILURE() << "aceito";
      } catch (const pl::Exception& ex) {
        EXPECT_NE(std::string(ex.what()).find(c.trecho), std::string::npos) << ex.what();
      }
      EXPECT_TRUE(Arquivos().empty());
      EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());
    }
  }
  // 99 lines still fit.
  pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOEVENTO = 188");
  TmoxOExportBBHolerit h(pasta_ + "/BB_H0001.0001");
  Preparar(h);
  Payslip(h, 1);
  ASSERT_EQ(h.Linhas().size(), 101u);
  EXPECT_EQ(h.Linhas()[1].substr(38, 2), "99");
  EXPECT_EQ(h.Linhas()[100].substr(20, 3), "992");
}

TEST_P(HoleriteBB, FuncionarioSemDadosNoPeriodoERecusado) {
  TmoxOExportBBHolerit h(pasta_ + "/BB_H0001.0001");
  Preparar(h);
  h.Origem = ntOCalculo;
  h.CodigoFuncContr = 3;
  h.CodigoPerCalculo = 10;
  EXPECT_EQ(MensagemDe([&] { h.Executar(); }),
            "Holerite Banco do Brasil, funcionário 3: sem os dados do funcionário no período de cálculo 10 "
            "(cadastro, local, cargo ou salário). Arquivo não gerado.");
  EXPECT_TRUE(h.Linhas().empty());
}

TEST_P(HoleriteBB, CreditoEHoleriteDeUmaExportacao) {
  CalculoDoContrato1();
  pl::SetModoTeste(true);
  for (bool cnab : {true, false}) {
    SCOPED_TRACE(cnab ? "240" : "200");
    auto d = DadosPagamento();
    TmoxOExportBB a;
    TmoxOExportBB200 b;
    TmoxOExportBase& e = cnab ? static_cast<TmoxOExportBase&>(a) : static_cast<TmoxOExportBase&>(b);
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.GerarHolerit = true;
    e.DetPlanoSaude = 4;
    const std::string credito = cnab ? a.GravarArquivo(*d) : b.GravarArquivo(*d);
    const std::string holerite = pasta_ + (cnab ? "/BB_H0001.0001" : "/BB2_H0001.0001");
    EXPECT_TRUE(pl::ArquivoExiste(credito));
    // The payslip of the run is the golden one: same payees, same data.
    EXPECT_EQ(pl::LerArquivo(holerite + ".txt"), Golden());
    const std::string texto = e.GetGerenteAviso().ParaTexto();
    EXPECT_NE(texto.find(credito), std::string::npos) << texto;
    EXPECT_NE(texto.find(holerite), std::string::npos) << texto;
  }
  pl::RestaurarModosPadrao();
}

// The payslip file of an export run waits with the credit file for the
// commit that records the numbers: a rollback leaves neither (nor a
// temporary file), a commit publishes both.
TEST_P(HoleriteBB, OPayslipFileOfARunIsPublishedWithTheCreditFileAfterTheCommit) {
  CalculoDoContrato1();
  pl::SetModoTeste(true);
  for (bool confirmar : {false, true}) {
    SCOPED_TRACE(confirmar ? "confirmada" : "desfeita");
    auto d = DadosPagamento();
    TmoxOExportBB200 b;
    b.PastaArq = pasta_;
    b.CodigoEmpresa = 1;
    b.CodigoEstab = 1;
    b.GerarHolerit = true;
    b.DetPlanoSaude = 4;
    const std::string holerite = pasta_ + "/BB2_H0001.0001.txt";
    std::string credito;
    {
      pl::TTransacao t;
      TnPublicacaoArquivos run;
      credito = b.GravarArquivo(*d);
      run.Publicar();
      EXPECT_FALSE(pl::ArquivoExiste(credito));
      EXPECT_FALSE(pl::ArquivoExiste(holerite));
      if (confirmar) t.Commit();
    }
    if (confirmar) {
      EXPECT_TRUE(pl::ArquivoExiste(credito));
      EXPECT_EQ(pl::LerArquivo(holerite), Golden());
    } else {
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    }
  }
  pl::RestaurarModosPadrao();
}

}  // namespace teste_regras
