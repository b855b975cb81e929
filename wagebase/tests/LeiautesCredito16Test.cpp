// Salary credit files read back by position against the FEBRABAN CNAB-240
// positions (kept here, not taken from the writers' tables): the transfer a
// credit to another bank goes by on each side of the end of DOC (29/02/2024).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "wagebase/banklayouts/nMoxoExportSicoob240.h"
#include "wagebase/banklayouts/nmoxOExportABCBrasil240.h"
#include "wagebase/banklayouts/nmoxOExportBB.h"
#include "wagebase/banklayouts/nmoxOExportBradesco240.h"
#include "wagebase/banklayouts/nmoxOExportCEF240.h"
#include "wagebase/banklayouts/nmoxOExportCecred240.h"
#include "wagebase/banklayouts/nmoxOExportSantander.h"
#include "wagebase/banklayouts/nmoxOExportSantanderBanespa.h"
#include "wagebase/banklayouts/nmoxOExportSicredi240.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"

namespace {

namespace fs = std::filesystem;
using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// FEBRABAN CNAB-240 v08.6 positions (first, last).
struct Pos {
  int de, ate;
};
namespace febraban {
constexpr Pos kNsa{158, 163};          // file header, G018
constexpr Pos kTipoRegistro{8, 8};     // G003
constexpr Pos kServico{10, 11};        // batch header, G025
constexpr Pos kForma{12, 13};          // batch header, G029
constexpr Pos kSegmento{14, 14};       // G039
constexpr Pos kInstrucao{16, 17};      // segment A, G061
constexpr Pos kCamara{18, 20};         // segment A, P001
constexpr Pos kBancoFav{21, 23};       // segment A, P002
constexpr Pos kAgenciaFav{24, 28};     // segment A, G008
constexpr Pos kDigitoAgenciaFav{29, 29};  // segment A, G009
constexpr Pos kFinalidadeDoc{218, 219};  // segment A, P005
constexpr Pos kFinalidadeTed{220, 224};  // segment A, P011
}  // namespace febraban

std::string Em(const std::string& linha, Pos p) { return Campo(linha, p.de, p.ate); }

std::unique_ptr<TArqSal> Dados(int banco) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = "123456";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2024, 2, 20);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->IdentifServico = 30;
  d->ValorTransfEletronica = 0;  // the demo banks' "always DOC"
  return d;
}

TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, int banco, pl::TDateTime pgto) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco;
  r.NumeroAgencia = 3456;
  r.DigitoAgencia = "8";
  r.NumeroConta = "77001";
  r.DigitoConta = "9";
  r.TipoConta = tipoConta;
  r.Nome = "MARCIA " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pgto;
  r.ValorEvento = 2500.00;
  r.TipoServico = 30;
  r.Origem = "C";
  r.CEP = "01001000";
  r.SiglaEstado = "SP";
  d.TotalLinhas = d.TotalRegE() + 2;
  return r;
}

class LeiautesCredito16 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/leiaute16.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2024, 2, 20, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  template <class T>
  void Configurar(T& e) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
  }
  // The lines of the file the layout of `banco` writes.
  std::vector<std::string> Gravar(int banco, TArqSal& d) {
    std::string caminho;
    if (banco == 1) {
      TmoxOExportBB e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 756) {
      TnMoxoExportSicoob240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 353) {
      TmoxOExportSantander e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 33) {
      TmoxOExportSantanderBanespa e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 246) {
      TnmoxOExportABCBrasil240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d, TnEnderecoEstabABC{});
    } else if (banco == 237) {
      TmoxOExportBradesco240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 85) {
      TmoxOExportCecred240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    } else if (banco == 748) {
      TmoxOExportSicredi240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d, TnEnderecoEstabSicredi{});
    } else {
      TmoxOExportCEF240 e;
      Configurar(e);
      caminho = e.GravarArquivo(d);
    }
    return Linhas(pl::LerArquivo(caminho));
  }
  std::string pasta_;
};

// The first segment A of the file and the batch header above it.
struct Detalhe {
  std::string lote, a;
};
Detalhe PrimeiroA(const std::vector<std::string>& l) {
  Detalhe d;
  for (const std::string& x : l) {
    if (Em(x, febraban::kTipoRegistro) == "1") d.lote = x;
    if (Em(x, febraban::kTipoRegistro) == "3" && Em(x, febraban::kSegmento) == "A") {
      d.a = x;
      break;
    }
  }
  return d;
}

TEST_F(LeiautesCredito16, ACreditToAnotherBankGoesByTedFromMarch2024WhateverTheThreshold) {
  struct Caso {
    int banco;
    pl::TDateTime pgto;
    const char* forma;
    const char* camara;
    const char* finalidadeDoc;  // "" where the layout writes none
    const char* finalidadeTed;
  };
  const pl::TDateTime ultimoDoc = pl::EncodeDate(2024, 2, 29), primeiroTed = pl::EncodeDate(2024, 3, 1),
                      demo = pl::EncodeDate(2025, 7, 5);
  const Caso casos[] = {
      {1, ultimoDoc, "03", "700", "06", "     "},
      {1, primeiroTed, "41", "018", "  ", "00004"},
      {1, demo, "41", "018", "  ", "00004"},
      {756, ultimoDoc, "03", "700", "06", "     "},
      {756, primeiroTed, "41", "018", "  ", "00004"},
      {748, ultimoDoc, "", "700", "", ""},
      {748, primeiroTed, "41", "018", "", ""},
      {104, ultimoDoc, "03", "700", "06", "     "},
      // Caixa once wrote "00" as the DOC purpose of a TED: no code of the
      // table; blank as every other layout.
      {104, primeiroTed, "41", "018", "  ", "00004"},
      {104, demo, "41", "018", "  ", "00004"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + pl::FormatDateTime("dd/mm/yyyy", c.pgto));
    auto d = Dados(c.banco);
    if (c.banco == 104) d->Razao = "000102040";
    Favorecido(*d, "F000003", 3, 237, c.pgto);
    const Detalhe x = PrimeiroA(Gravar(c.banco, *d));
    ASSERT_FALSE(x.a.empty());
    // Sicredi: its own batch rule before 2024.
    if (*c.forma) {
      EXPECT_EQ(Em(x.lote, febraban::kForma), c.forma);
    }
    EXPECT_EQ(Em(x.a, febraban::kCamara), c.camara);
    EXPECT_EQ(Em(x.a, febraban::kBancoFav), "237");
    if (*c.finalidadeDoc) {
      EXPECT_EQ(Em(x.a, febraban::kFinalidadeDoc), c.finalidadeDoc);
    }
    if (*c.finalidadeTed) {
      EXPECT_EQ(Em(x.a, febraban::kFinalidadeTed), c.finalidadeTed);
    }
  }
}

// An alimony beneficiary (payee kind "P") paid in another bank: the central
// bank's TED purpose 00101 ("Pensão Alimentícia"), once 00004 (salaries) or
// 00005 (suppliers), and by DOC, while it existed, "13" (FEBRABAN's "others":
// its DOC table has no alimony), once "06" (salaries).
TEST_F(LeiautesCredito16, AnAlimonyTransferIsDeclaredAsAlimony) {
  struct Caso {
    int banco;
    pl::TDateTime pgto;
    const char* finalidadeDoc;  // "" where not read
    const char* finalidadeTed;
  };
  const pl::TDateTime ultimoDoc = pl::EncodeDate(2024, 2, 29), demo = pl::EncodeDate(2025, 7, 5);
  const Caso casos[] = {
      {1, demo, "  ", "00101"},        {1, ultimoDoc, "13", "     "}, {756, demo, "  ", "00101"},
      {756, ultimoDoc, "13", "     "}, {104, demo, "  ", "00101"},    {104, ultimoDoc, "13", "     "},
      {748, demo, "", "00101"},        {353, demo, "", "00101"},      {33, demo, "", "00101"},
      {246, demo, "", "00101"},        {85, demo, "", "00101"},       {237, demo, "  ", "00101"},
      {237, ultimoDoc, "13", "     "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + pl::FormatDateTime("dd/mm/yyyy", c.pgto));
    auto d = Dados(c.banco);
    if (c.banco == 104) d->Razao = "000102040";
    Favorecido(*d, "P000003", 3, 237, c.pgto);
    const Detalhe x = PrimeiroA(Gravar(c.banco, *d));
    ASSERT_FALSE(x.a.empty());
    if (*c.finalidadeDoc) {
      EXPECT_EQ(Em(x.a, febraban::kFinalidadeDoc), c.finalidadeDoc);
    }
    EXPECT_EQ(Em(x.a, febraban::kFinalidadeTed), c.finalidadeTed);
  }
}

TEST_F(LeiautesCredito16, ACaixaAccountIsCreditedWithoutClearingHouse) {
  // Versions 030, 040 and 041 alike: a credit in a Caixa account goes
  // through no clearing house.
  for (const char* razao : {"000102030", "000102040", "000102041"}) {
    SCOPED_TRACE(razao);
    auto d = Dados(104);
    d->Razao = razao;
    Favorecido(*d, "F000001", 1, 104, pl::EncodeDate(2025, 7, 5));
    const Detalhe x = PrimeiroA(Gravar(104, *d));
    EXPECT_EQ(Em(x.lote, febraban::kForma), "01");
    EXPECT_EQ(Em(x.a, febraban::kCamara), "000");
  }
}

TEST_F(LeiautesCredito16, TheThresholdStillDecidesBeforeMarch2024) {
  auto d = Dados(1);
  d->ValorTransfEletronica = 1000;
  const pl::TDateTime fev = pl::EncodeDate(2024, 2, 29), mar = pl::EncodeDate(2024, 3, 1);
  EXPECT_EQ(ObterOperacaoDocTed(*d, 999.99, 0, fev), TnOperacaoDocTed::Doc);
  EXPECT_EQ(ObterOperacaoDocTed(*d, 1000, 0, fev), TnOperacaoDocTed::Ted);
  EXPECT_EQ(ObterOperacaoDocTed(*d, 999.99, 0, mar), TnOperacaoDocTed::Ted);
  EXPECT_EQ(ObterOperacaoDocTed(*d, 0.01, 1, 0), TnOperacaoDocTed::Ted);  // date unknown: no DOC
  EXPECT_EQ(ObterOperacaoDocTed(*d, 0, 0, mar), TnOperacaoDocTed::Nenhuma);
}

TEST_F(LeiautesCredito16, EveryFileCarriesItsOwnSequenceNumber) {
  // G018: the number of the file, raised by the company for every file, so
  // the bank refuses a second file with the number of the first.
  for (int banco : {353, 246, 1, 756}) {
    for (int nsa : {1, 2, 123456}) {
      SCOPED_TRACE(std::to_string(banco) + " NSA " + std::to_string(nsa));
      auto d = Dados(banco);
      d->NumeroSeqArq = nsa;
      Favorecido(*d, "F000001", 1, banco, pl::EncodeDate(2025, 7, 5));
      const std::vector<std::string> l = Gravar(banco, *d);
      ASSERT_FALSE(l.empty());
      EXPECT_EQ(Em(l[0], febraban::kNsa), pl::FormatFloat("000000", nsa));
    }
  }
}

TEST_F(LeiautesCredito16, ASalaryToAnotherBankGoesInASalaryBatchWithThePayeesDigits) {
  // Márcia's Bradesco account, agency 3456-8: Santander 353 and 033 and
  // Sicredi send it in a salary batch (service 30), as an inclusion (G061
  // 00), by TED (018) with the salary purpose (P011 00004), with the agency
  // digit she has.
  for (int banco : {353, 33, 748}) {
    SCOPED_TRACE(banco);
    auto d = Dados(banco);
    d->IdentifServico = 12;
    Favorecido(*d, "F000003", 3, 237, pl::EncodeDate(2025, 7, 5));
    const Detalhe x = PrimeiroA(Gravar(banco, *d));
    ASSERT_FALSE(x.a.empty());
    EXPECT_EQ(Em(x.lote, febraban::kServico), "30");
    EXPECT_EQ(Em(x.a, febraban::kInstrucao), "00");
    EXPECT_EQ(Em(x.a, febraban::kCamara), "018");
    EXPECT_EQ(Em(x.a, febraban::kBancoFav), "237");
    EXPECT_EQ(Em(x.a, febraban::kAgenciaFav), "03456");
    EXPECT_EQ(Em(x.a, febraban::kDigitoAgenciaFav), "8");
    EXPECT_EQ(Em(x.a, febraban::kFinalidadeTed), "00004");
  }
  // A third party's payment stays a supplier payment (service 20).
  for (int banco : {33, 748}) {
    SCOPED_TRACE(banco);
    auto d = Dados(banco);
    TRegE& t = Favorecido(*d, "T000009", 3, 237, pl::EncodeDate(2025, 7, 5));
    t.TipoServico = 20;
    const Detalhe x = PrimeiroA(Gravar(banco, *d));
    EXPECT_EQ(Em(x.lote, febraban::kServico), "20");
    EXPECT_EQ(Em(x.a, febraban::kFinalidadeTed), "00005");
  }
}

}  // namespace
