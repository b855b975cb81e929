#pragma once
// Database cases of the Itaú 240 (with payslip segments, without ISPB, PIX),
// cooperative 240, Safra 240 and Original 240 credit files and the Itaú and
// Banco do Brasil payment spreadsheets, run on Firebird and (with FOLHA_PG
// set) on PostgreSQL: the payslip segments from the stored calculation and
// vacation, the calculation type of the period, the establishment's address,
// and whole runs from the gathering to the file.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LeiautesCredito9Base.h"
#include "LeiautesLinhas.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/tests/XlsxRead.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxOExportFebrabanPix240.h"
#include "wagebase/banklayouts/nmoxOExportAmericaMerrillLynch240.h"
#include "wagebase/banklayouts/nmoxOExportCooperativa240.h"
#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"
#include "wagebase/banklayouts/nmoxOExportItauSemISPB.h"
#include "wagebase/banklayouts/nmoxOExportJPMorgan240.h"
#include "wagebase/banklayouts/nmoxOExportSafra240.h"
#include "wagebase/salarypayment/RemessasRegistradas.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

using leiautes_teste::Campo;

// The payslip data of the event-totals cases.
class LeiautesItauHolerite240 : public EventosTotais {
 protected:
  void SetUp() override {
    EventosTotais::SetUp();
    if (IsSkipped()) return;
    char modelo[] = "/tmp/itau240db.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    EventosTotais::TearDown();
  }
  std::string pasta_;
};

// Contract 1 with a calculation and a vacation, contract 2 with a termination.
TEST_P(LeiautesItauHolerite240, SegmentosDoHoleriteDoBanco) {
  Inserir("ESCALA", "CODIGOESCALA, CARGAHORSEMANAL", pl::VarArrayOf({1, 2640}));
  Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA",
          pl::VarArrayOf({1, 1, D(2020, 1, 1), 1}));
  Calc(1, 5020, 2850, 2);
  Calc(1, 1, 3000, 0, 13200);
  Calc(1, 10, 90, 1000);
  Calc(1, 15, 60, 2400);
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), 1, D(2025, 7, 20), D(2025, 6, 19)}));
  for (auto [ev, valor] : {std::pair{1, 4000.0}, std::pair{5020, 3500.0}})
    Inserir("FERIASEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
            "VALOREVENTO, BASEEVENTO",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), 1, ev, valor, 0.0}));

  TArqSal dados;
  dados.CodigoBanco = 341;
  dados.NomeEmpresa = "EMPRESA UM";
  dados.AgenciaEmpresa = 1234;
  dados.CodigoConta = "98765";
  dados.DataGerac = pl::EncodeDate(2025, 7, 2);
  dados.TipoInscr = 2;
  dados.InscrFederal = "12345678000195";
  dados.DisponibilizacaoHolerite = "3";
  dados.GerarValor = "12";
  auto favorecido = [&](const std::string& chave, const std::string& origem, double valor) -> TRegE& {
    TRegE& r = dados.GetRegE(dados.AddRegE());
    r.ChaveFavorecido = chave;
    r.Tipo = "F";
    r.Codigo = std::stoi(chave.substr(1));
    r.CodigoEmpresa = 1;
    r.CodigoBanco = 341;
    r.NumeroAgencia = 100;
    r.NumeroConta = "1000";
    r.TipoConta = 1;
    r.Nome = "ANA";
    r.CpfFunc = 12345678909;
    r.DataPgto = pl::EncodeDate(2025, 7, 4);
    r.ValorEvento = valor;
    r.Origem = origem;
    r.CodigoPerCalculo = 10;
    r.CompetCalculo = pl::EncodeDate(2025, 6, 1);
    r.DescrOrgan = "Administração";
    r.DescrCargo = "Analista";
    r.DataInicialFerias = pl::EncodeDate(2025, 6, 21);
    return r;
  };
  favorecido("F000001", "C", 2850);
  favorecido("F000001", "F", 3500);
  favorecido("F000002", "R", 800).Nome = "BRUNO";

  TmoxOExportItauDescEvento e;
  e.PastaArq = pasta_;
  e.CodigoEmpresa = 1;
  e.CodigoPerCalculo = 20;  // a 13th-salary period: type 21
  e.DataInicial = pl::EncodeDate(2025, 7, 1);
  e.DataFinal = pl::EncodeDate(2025, 7, 31);
  e.SalarioProf = tncNaoCalcular;
  e.GerarHolerit = true;
  const std::vector<std::string> l = leiautes_teste::Linhas(pl::LerArquivo(e.GravarArquivo(dados)));

  // FH, BH, A D E E, A D E F, A, BT, FT
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(Campo(l[0], 15, 17) + Campo(l[0], 152, 157), "080010101");
  EXPECT_EQ(Campo(l[1], 10, 16) + Campo(l[1], 103, 104),
            "3001040"
            "04");
  std::string segmentos;
  for (std::size_t i = 2; i <= 10; ++i) segmentos += Campo(l[i], 9, 14) + " ";
  EXPECT_EQ(segmentos, "00001A 00001D 00001E 00001E 00002A 00002D 00002E 00002F 00003A ");
  EXPECT_EQ(Campo(l[2], 182, 197) + Campo(l[2], 218, 219), "HP03            21");
  EXPECT_EQ(Campo(l[6], 182, 195), "HP02          ");
  EXPECT_EQ(Campo(l[10], 182, 219), std::string(16, ' ') + "000000" + "00012345678909" + "21");

  const std::string& d = l[3];
  EXPECT_EQ(Campo(d, 18, 23), "062025");
  EXPECT_EQ(Campo(d, 24, 38), "ADMINISTRACAO  ");
  EXPECT_EQ(Campo(d, 39, 53), "1              ");
  EXPECT_EQ(Campo(d, 84, 105),
            "0000000000000000"
            "020044");
  EXPECT_EQ(Campo(d, 166, 195),
            "000000000285000"
            "000000000300000");
  EXPECT_EQ(Campo(d, 226, 240), "03             ");
  // Reference, hyphen and description first; earnings, then deductions.
  EXPECT_EQ(Campo(l[4], 18, 68), "1220:00-Horas normais               000000000300000");
  EXPECT_EQ(Campo(l[4], 69, 218), std::string(150, ' '));
  EXPECT_EQ(Campo(l[5], 18, 18), "2");
  EXPECT_EQ(Campo(l[5], 19, 28), "0,00-INSS ");
  // The vacation: the leave's competence and dates, then segment F.
  EXPECT_EQ(Campo(l[7], 18, 23) + Campo(l[7], 84, 99),
            "062025"
            "2106202520072025");
  EXPECT_EQ(Campo(l[9], 18, 113), std::string("PERIODO AQUISITIVO DE 01/01/2024 A 31/12/2024   "
                                              "RETORNO DAS FERIAS 21/07/2025") +
                                      std::string(19, ' '));
  EXPECT_EQ(Campo(l[11], 18, 41), "000011000000000000715000");
  EXPECT_EQ(Campo(l[12], 18, 29), "000001000013");

  // The calculation type read for the export's period; 0 without a row.
  EXPECT_EQ(e.PegarCodigoTipoCalc(1, 10), 11);
  EXPECT_EQ(e.PegarCodigoTipoCalc(1, 99), 0);
  TmoxOExportItauSemISPB s;
  EXPECT_EQ(s.PegarCodigoTipoCalc(1, 20), 21);
}

TEST_P(LeiautesCredito9Banco, ArquivosItauDoBancoAteOArquivo) {
  // Checking and savings accounts alike: one batch of PIX transfers by
  // account data, its two payments numbered 1 and 2 (each B with its A's).
  auto l = Executar(341, 30341);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Campo(l[1], 10, 13), "2045");
  EXPECT_EQ(Campo(l[2], 44, 48) + Campo(l[2], 120, 134), "JOSE 000000000100000");
  EXPECT_EQ(Campo(l[3], 1, 14), "3410001300001B");
  EXPECT_EQ(Campo(l[4], 9, 14) + Campo(l[4], 44, 48), "00002AMARIA");

  l = Executar(341, 20341);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Campo(l[0], 15, 17) + Campo(l[1], 10, 16),
            "060"
            "3001031");
  EXPECT_EQ(Campo(l[2], 44, 48) + Campo(l[2], 178, 181), "JOSE     ");
  EXPECT_EQ(Campo(l[4], 10, 13) + Campo(l[5], 44, 48), "2005MARIA");

  l = Executar(341, 40341);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Campo(l[0], 18, 32) + Campo(l[7], 18, 29),
            "212345678000195"
            "000002000008");
}

// Each PIX key read back from the files of Itaú PIX and FEBRABAN PIX as the
// central bank's directory takes it: a phone with +55 and its area code, an
// e-mail in lower case, a random key a UUID, a CPF or CNPJ with its check
// digits. A key that cannot be valid keeps José out of the file, named with
// his net; another person's CPF or a CNPJ is paid, with a warning naming him.
TEST_P(LeiautesCredito9Banco, ChavesPixComoODiretorioAsAceita) {
  struct Caso {
    const char* tipo;
    const char* chave;
    const char* gravada;  // nullptr: José left out
    const char* motivo;   // the error or the warning, "" for none
  } casos[] = {
      {"1", "11987650004", "+5511987650004", ""},
      {"1", "(11) 98765-0004", "+5511987650004", ""},
      {"1", "+55 11 98765-0004", "+5511987650004", ""},
      {"1", "+1 2025550100", nullptr, "o telefone não é do Brasil (+55)"},
      {"1", "0987650004", nullptr, "o código de área 09 do telefone não existe"},
      // No area code ends in 0 (10, 20 ... 90 are none of Anatel's).
      {"1", "+5510987650003", nullptr, "o código de área 10 do telefone não existe"},
      {"1", "(90) 98765-0003", nullptr, "o código de área 90 do telefone não existe"},
      {"1", "98765", nullptr, "o telefone não tem o código de área e o número"},
      {"2", "Jose.Silva@Exemplo.com.BR", "jose.silva@exemplo.com.br", ""},
      {"2", "jose@", nullptr, "o e-mail não é um endereço bem formado"},
      {"2", "jose silva@exemplo.com", nullptr, "o e-mail não é um endereço bem formado"},
      {"5", "abc", nullptr, "a chave aleatória não é um UUID"},
      {"5", "123E4567-E89B-12D3-A456-426614174000", "123e4567-e89b-12d3-a456-426614174000", ""},
      {"3", "987.654.321-00", "98765432100", ""},
      {"3", "12345678909", "12345678909",
       "a chave é o CPF 12345678909, que não é o do favorecido (CPF 98765432100): o banco paga o dono da "
       "chave"},
      {"3", "12345678000195", "12345678000195",
       "a chave é o CNPJ 12345678000195, de uma empresa, e não o CPF do favorecido: o banco paga o dono da "
       "chave"},
      {"3", "98765432101", nullptr, "os dígitos verificadores do CPF 98765432101 não conferem"},
  };
  Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX",
          pl::VarArrayOf({1, 1, 1, "1", "11987650004"}));
  // Maria's key is her own CPF: paid in every case.
  Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX",
          pl::VarArrayOf({1, 2, 1, "3", "12345678909"}));
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("UPDATE FUNCPIX SET TIPOCHAVEPIX = :t, CHAVEPIX = :c WHERE CODIGOFUNCCONTR = 1",
                          pl::VarArrayOf({c.tipo, c.chave}));
    for (int pix : {30341, 0}) {
      SCOPED_TRACE(std::string(c.chave) + (pix ? " Itaú PIX" : " FEBRABAN PIX"));
      std::unique_ptr<TmoxOExportBase> e;
      if (pix)
        e = CriarExportadorSalario(341, pix);
      else
        e = std::make_unique<TMoxOExportFebrabanPix240>();
      Configurar(*e, 341);
      e->Banco = pix;
      e->FormaLancamento = 2;
      e->Executar();
      const std::string nome = pasta_ + (pix ? "/ITAU0407.txt" : "/FEBRABANPIX0407.txt");
      const auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
      std::filesystem::remove(nome);
      // The key of each payee paid, read from the segment B after its A.
      std::map<std::string, std::string> chaves;
      for (std::size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i][7] == '3' && l[i][13] == 'A' && l[i + 1][13] == 'B')
          chaves[pl::Trim(Campo(l[i], 44, 73))] = pl::Trim(Campo(l[i + 1], 128, 226));
      const std::string avisos = e->GetGerenteAviso().ParaTexto();
      if (c.gravada) {
        ASSERT_EQ(chaves.count("JOSE"), 1u) << avisos;
        EXPECT_EQ(chaves["JOSE"], c.gravada);
        EXPECT_EQ(e->GetGerarSalario().ForaDoArquivo, 0);
      } else {
        EXPECT_EQ(chaves.count("JOSE"), 0u);
        EXPECT_EQ(e->GetGerarSalario().ForaDoArquivo, 1);
        EXPECT_DOUBLE_EQ(e->GetGerarSalario().ValorForaDoArquivo, 1000.0);
        EXPECT_NE(avisos.find("Favorecidos não incluídos no arquivo: chave PIX que não pode ser válida"),
                  std::string::npos)
            << avisos;
        EXPECT_NE(
            avisos.find("Empresa: 1 - Empregado 1 - José - Chave PIX \"" + std::string(c.chave) + "\": "),
            std::string::npos)
            << avisos;
        EXPECT_NE(avisos.find("- Valor: 1.000,00"), std::string::npos) << avisos;
      }
      EXPECT_EQ(chaves["MARIA"], "12345678909");
      if (*c.motivo) {
        EXPECT_NE(avisos.find(c.motivo), std::string::npos) << avisos;
      }
      if (c.gravada && !*c.motivo) {
        EXPECT_EQ(avisos.find("Chave PIX"), std::string::npos) << avisos;
      }
      if (c.gravada && *c.motivo) {
        EXPECT_NE(avisos.find("Favorecidos com chave PIX que não é o CPF deles"), std::string::npos)
            << avisos;
      }
    }
  }
}

// A net of 0.00 has nothing to pay: the payee stays out of the file and is
// named under its reason; those paid are not.
TEST_P(LeiautesCredito9Banco, LiquidoZeradoFicaForaENomeado) {
  Contrato(3, "Pedro", "11144477735", 1, 0.0);
  auto e = CriarExportadorSalario(341, 20341);
  Configurar(*e, 341);
  e->Executar();
  const std::string nome = pasta_ + "/ITAU0407.txt";
  const auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
  std::filesystem::remove(nome);
  std::string pagos;
  for (const std::string& x : l)
    if (x[7] == '3' && x[13] == 'A') pagos += Campo(x, 44, 48) + " ";
  EXPECT_EQ(pagos, "JOSE  MARIA ");
  const std::string avisos = e->GetGerenteAviso().ParaTexto();
  EXPECT_NE(avisos.find("Favorecidos não incluídos no arquivo: líquido de 0,00, nada a pagar"), std::string::npos)
      << avisos;
  EXPECT_NE(avisos.find("Empresa: 1 - Empregado 3 - Pedro"), std::string::npos) << avisos;
  EXPECT_EQ(avisos.find("José"), std::string::npos) << avisos;
  EXPECT_EQ(e->GetGerarSalario().ForaDoArquivo, 0);
}

// A file paying a payee's two periods (June's payroll, period 10, paid on
// 04/07, and an advance, period 12, paid on 20/07, gathered without a period
// typed) records them as two payments, each with its period's net: read
// back, the file pays José 1,000.00 and 400.00 and Maria 500.00, and either
// period of José is found paid by it, with the other one beside it.
TEST_P(LeiautesCredito9Banco, DoisPeriodosDeUmFavorecidoNoArquivoSaoDoisPagamentos) {
  Inserir(
      "PERIODOCALCULO",
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
      pl::VarArrayOf({1, 12, 11, D(2025, 7, 1), D(2025, 7, 1), D(2025, 7, 31), D(2025, 7, 20)}));
  Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA",
          pl::VarArrayOf({1, 1, 12, D(2020, 1, 1), D(2025, 7, 20)}));
  Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
          pl::VarArrayOf({1, 1, 12, 5020, 400.0}));
  auto e = CriarExportadorSalario(341, 20341);
  Configurar(*e, 341);
  e->CodigoPerCalculo = 0;
  e->DataPgto = 0;
  e->Executar();
  const std::string nome = pasta_ + "/ITAU0407.txt";
  std::vector<std::string> pagos;
  for (const std::string& x : leiautes_teste::Linhas(pl::LerArquivo(nome)))
    if (x[7] == '3' && x[13] == 'A') pagos.push_back(Campo(x, 44, 48) + Campo(x, 120, 134));
  std::sort(pagos.begin(), pagos.end());
  EXPECT_EQ(pagos, (std::vector<std::string>{"JOSE 000000000040000", "JOSE 000000000100000",
                                             "MARIA000000000050000"}));
  const TnContaRemessa conta{1, 1, 341, 100, "555", 8};
  RegistrarFavorecidosRemessa(conta, e->GetGerarSalario().Pagos);
  auto linhas = pl::ExecutarSQL(
      "SELECT CODIGO, CODIGOPERCALCULO, VALOR, LIQUIDO FROM REMESSASALARIOFAV WHERE NUMEROSEQARQ = 8 "
      "ORDER BY CODIGO, CODIGOPERCALCULO");
  std::vector<std::string> gravadas;
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    gravadas.push_back(linhas->Fields(0)->AsString() + "/" + linhas->Fields(1)->AsString() + " " +
                       pl::FormatFloat("0.00", linhas->Fields(2)->AsFloat()) + " " +
                       pl::FormatFloat("0.00", linhas->Fields(3)->AsFloat()));
  EXPECT_EQ(gravadas, (std::vector<std::string>{"1/10 1000,00 1000,00", "1/12 400,00 400,00", "2/10 500,00 500,00"}));
  for (int periodo : {10, 12}) {
    SCOPED_TRACE(periodo);
    TnFavorecidoRemessa jose;
    jose.Empresa = 1;
    jose.Tipo = "F";
    jose.Codigo = 1;
    jose.Periodo = periodo;
    const std::vector<TnRemessaRegistrada> arquivos = RemessasQuePagam({jose});
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0].Conta.Numero, 8);
    EXPECT_EQ(arquivos[0].Favorecidos.size(), 3u);
    EXPECT_EQ(arquivos[0].Centavos, 190000);
  }
}

// A negative net cannot be credited: the layout refuses the run, naming the
// payee by its key and by who it is (company, contract, name); no file.
TEST_P(LeiautesCredito9Banco, LiquidoNegativoRecusadoNomeiaOFavorecido) {
  Contrato(3, "Pedro", "11144477735", 1, -50.0);
  auto e = CriarExportadorSalario(341, 20341);
  Configurar(*e, 341);
  const std::string nome = pasta_ + "/ITAU0407.txt";
  try {
    e->Executar();
    ADD_FAILURE() << "o líquido negativo foi aceito";
  } catch (const pl::Exception& x) {
    const std::string msg = x.what();
    EXPECT_NE(msg.find("favorecido F000003 (empresa 1, Empregado 3, Pedro): o valor -50,00 é negativo"),
              std::string::npos)
        << msg;
  }
  EXPECT_FALSE(std::filesystem::exists(nome));
}

// "Somente Sem PIX" and "Mesmo da Empresa" leave payees out of the file by
// the clerk's choice: each one left out is named, under its reason, with
// its bank and net; those paid are not.
TEST_P(LeiautesCredito9Banco, AsEscolhasQueDeixamFavorecidosForaOsNomeiam) {
  Contrato(3, "Pedro", "11144477735", 1, 300.0);
  Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX, CHAVEPIX",
          pl::VarArrayOf({1, 3, 1, "01", "11144477735"}));
  Contrato(4, "Rita", "52998224725", 1, 200.0);
  pl::ExecutarSQLDireto(std::string("UPDATE FUNCCONTRATO SET CODIGOBANCO = 1, DIGITOCONTA = '") +
                        DigitoConta(1, "1004") + "' WHERE CODIGOFUNCCONTR = 4");
  struct Caso {
    int qualBanco, forma;
    bool pedro, rita;  // named as left out
  } casos[] = {{1, 1, true, true}, {2, 1, true, false}, {1, 2, false, true}, {2, 2, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.qualBanco) + " " + std::to_string(c.forma));
    auto e = CriarExportadorSalario(341, 20341);
    Configurar(*e, 341);
    e->QualBanco = c.qualBanco;
    e->FormaLancamento = c.forma;
    e->Executar();
    const std::string nome = pasta_ + "/ITAU0407.txt";
    const auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
    std::filesystem::remove(nome);
    std::string pagos;
    for (const std::string& x : l)
      if (x[7] == '3' && x[13] == 'A') pagos += Campo(x, 44, 48);
    EXPECT_EQ(pagos.find("PEDRO") != std::string::npos, !c.pedro) << pagos;
    EXPECT_EQ(pagos.find("RITA") != std::string::npos, !c.rita) << pagos;
    const std::string avisos = e->GetGerenteAviso().ParaTexto();
    const std::string pix =
        "Favorecidos não incluídos no arquivo por \"Forma de Lançamento\" = \"Somente Sem PIX\": com chave "
        "PIX";
    const std::string banco =
        "Favorecidos não incluídos no arquivo por \"Qual Banco\" = \"Mesmo da Empresa\": conta em outro "
        "banco";
    EXPECT_EQ(avisos.find(pix) != std::string::npos, c.pedro) << avisos;
    EXPECT_EQ(
        avisos.find("Empresa: 1 - Empregado 3 - Pedro - Banco: 341 - Valor: 300,00") != std::string::npos,
        c.pedro)
        << avisos;
    EXPECT_EQ(avisos.find(banco) != std::string::npos, c.rita) << avisos;
    EXPECT_EQ(avisos.find("Empresa: 1 - Empregado 4 - Rita - Banco: 1 - Valor: 200,00") != std::string::npos,
              c.rita)
        << avisos;
    EXPECT_EQ(avisos.find("José -"), std::string::npos) << avisos;
  }
}

TEST_P(LeiautesCredito9Banco, PlanilhasOrdenadasPeloCpf) {
  auto i = CriarExportadorSalario(341, 10341);
  Configurar(*i, 341);
  i->Executar();
  EXPECT_EQ(i->GetGerarSalario().Ordenar, "21");
  EXPECT_NE(i->GetGerarSalario().GetSQLFavorecidos().find("order by 21"), std::string::npos);
  const xlsx_read::Book itau = xlsx_read::Read(pasta_ + "/ITAU0407.xlsx");
  ASSERT_EQ(itau.sheets.size(), 1u);
  ASSERT_EQ(itau.sheets[0].size(), 2u);
  EXPECT_EQ(itau.sheets[0].at(0).at(3) + itau.sheets[0].at(0).at(4) + itau.sheets[0].at(0).at(6),
            "MARIA12345678909500,00");
  EXPECT_EQ(itau.sheets[0].at(1).at(3) + itau.sheets[0].at(1).at(5), "JOSE0");  // a type-11 period: purpose 0

  auto b = CriarExportadorSalario(1, 20001);
  Configurar(*b, 1);
  b->Executar();
  const xlsx_read::Book bb = xlsx_read::Read(pasta_ + "/BRASIL0407.xlsx");
  ASSERT_EQ(bb.sheets.size(), 1u);
  ASSERT_EQ(bb.sheets[0].size(), 3u);
  EXPECT_EQ(bb.sheets[0].at(1), (std::vector<std::string>{"123456789-09", "100-5", "1002-4", "500,00"}));
  EXPECT_EQ(bb.sheets[0].at(2).at(0), "987654321-00");
}

TEST_P(LeiautesCredito9Banco, EnderecoDoEstabelecimento) {
  // Establishment 2 without city: the cooperative query keeps its street,
  // Safra's (which joins the city) finds no row.
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGR, ENDERESTAB, CEPENDERESTAB",
          pl::VarArrayOf({1, 2, "Filial", 2, "BRASIL", "80000-000"}));
  TmoxOExportCresol240 c;
  TmoxOExportSafra240 s;
  c.CodigoEmpresa = s.CodigoEmpresa = 1;
  c.CodigoEstab = s.CodigoEstab = 1;
  auto texto = [](const auto& e) {
    return e.DescrTipoLograd + "|" + e.Endereco + "|" + e.Numero + "|" + e.Complemento + "|" + e.Bairro +
           "|" + e.Cep + "|" + e.NomeMunic + "|" + e.SiglaEstado;
  };
  EXPECT_EQ(texto(c.LerEnderecoEstab()), "AVENIDA|PAULISTA|1000|CONJ 5|BELA VISTA|01.310-100|SÃO PAULO|SP");
  EXPECT_EQ(texto(s.CarregarEndereco()), "AVENIDA|PAULISTA|1000|CONJ 5|BELA VISTA|01.310-100|SÃO PAULO|SP");
  c.CodigoEstab = s.CodigoEstab = 2;
  EXPECT_EQ(c.LerEnderecoEstab().Endereco + c.LerEnderecoEstab().NomeMunic, "BRASIL");
  EXPECT_EQ(s.CarregarEndereco().Endereco, "");
  c.CodigoEstab = s.CodigoEstab = 3;
  EXPECT_EQ(c.LerEnderecoEstab().Cep + s.CarregarEndereco().Cep, "");
}

TEST_P(LeiautesCredito9Banco, CooperativaSafraEOriginalDoBancoAteOArquivo) {
  const std::string bloco =
      "AVENIDA PAULISTA              01000CONJ 5         SAO PAULO           01310100SP";
  for (auto [banco, leiaute] : {std::pair{133, 133240}, std::pair{422, 1}}) {
    SCOPED_TRACE(banco);
    auto e = CriarExportadorSalario(banco, leiaute);
    Configurar(*e, banco);
    e->Executar();
    const std::string nome = pasta_ + "/0012047.REM";
    const auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
    std::filesystem::remove(nome);
    // Both payees at another bank: one batch for other banks.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(Campo(l[1], 143, 222), bloco);
    EXPECT_EQ(Campo(l[1], 12, 13), banco == 133 ? "41" : "03");
    // Cresol: the employees' TED in the salaries' service (G025 '30').
    if (banco == 133) {
      EXPECT_EQ(Campo(l[1], 10, 11), "30");
    }
    EXPECT_EQ(Campo(l[2], 44, 48) + Campo(l[2], 120, 134), "JOSE 000000000100000");
    EXPECT_EQ(Campo(l[4], 44, 48) + Campo(l[4], 120, 134), "MARIA000000000050000");
    EXPECT_EQ(Campo(l[7], 18, 29), "000001000008");
  }
  // Original: the payees' type-11 period has no history code: refused, no file.
  auto o = CriarExportadorSalario(212, 1);
  Configurar(*o, 212);
  EXPECT_NE(MensagemDe([&] { o->Executar(); }).find("o tipo de cálculo 11 do favorecido F000001"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

// Bank of America Merrill Lynch, BNP Paribas and JPMorgan from the gathering
// to the file: José (checking account) and Maria (savings account), both at
// another bank, in the one batch for other banks; the address blocks from
// their own queries.
TEST_P(LeiautesCredito9Banco, BoaBnpEJPMorganDoBancoAteOArquivo) {
  const std::string bloco =
      "AVENIDA PAULISTA              01000CONJ 5         SAO PAULO           01310100SP";
  struct Caso {
    int banco;
    const char* arquivo;
    const char* operacoes;  // batch headers 12-13
  } casos[] = {{755, "BOAML0001000100007.TXT", "41"},
               {752, "555040720257.REM", "03"},
               {376, "JPM12345678000195000007.REM", "41"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA, CODIGOISPB",
            pl::VarArrayOf({c.banco, "Banco " + std::to_string(c.banco), 0.0, "60701190"}));
    Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({c.banco, 100, "5"}));
    Inserir("ESTABAGENCIA",
            "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
            "NUMEROCONTRATO, RAZAO, NUMEROSEQARQ, CODIGOINSTRUCAO, VALIDACPFFUNCIONARIO",
            pl::VarArrayOf({1, 1, c.banco, 100, "555", "9", 1, "0012", "", 7, "1707", "1"}));
    auto e = CriarExportadorSalario(c.banco, 1);
    Configurar(*e, c.banco);
    e->Executar();
    const std::string nome = pasta_ + "/" + c.arquivo;
    const auto l = leiautes_teste::Linhas(pl::LerArquivo(nome));
    std::filesystem::remove(nome);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(Campo(l[1], 12, 13), c.operacoes);
    if (c.banco != 752) { EXPECT_EQ(Campo(l[1], 143, 222), bloco); }
    EXPECT_EQ(Campo(l[2], 44, 48) + Campo(l[2], 120, 134), "JOSE 000000000100000");
    EXPECT_EQ(Campo(l[4], 44, 48) + Campo(l[4], 120, 134), "MARIA000000000050000");
    EXPECT_EQ(Campo(l[7], 24, 29), "000008");
  }
}

TEST_P(LeiautesCredito9Banco, EnderecoDoEstabelecimentoBoaEJPMorgan) {
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGR, ENDERESTAB, CEPENDERESTAB",
          pl::VarArrayOf({1, 2, "Filial", 2, "BRASIL", "80000-000"}));
  TmoxOExportAmericaMerrillLynch240 a;
  TmoxOExportJPMorgan240 j;
  a.CodigoEmpresa = j.CodigoEmpresa = 1;
  a.CodigoEstab = j.CodigoEstab = 1;
  auto texto = [](const auto& e) {
    return e.DescrTipoLograd + "|" + e.Endereco + "|" + e.Numero + "|" + e.Complemento + "|" + e.Bairro +
           "|" + e.Cep + "|" + e.NomeMunic + "|" + e.SiglaEstado;
  };
  EXPECT_EQ(texto(a.LerEnderecoEstab()), "AVENIDA|PAULISTA|1000|CONJ 5|BELA VISTA|01.310-100|SÃO PAULO|SP");
  EXPECT_EQ(texto(j.LerEnderecoEstab()), "AVENIDA|PAULISTA|1000|CONJ 5|BELA VISTA|01.310-100|SÃO PAULO|SP");
  // Without city the joined query finds no row: empty texts.
  a.CodigoEstab = j.CodigoEstab = 2;
  EXPECT_EQ(texto(a.LerEnderecoEstab()) + texto(j.LerEnderecoEstab()), "|||||||" "|||||||");
}

}  // namespace teste_regras
