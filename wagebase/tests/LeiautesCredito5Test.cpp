// Bradesco, Banco Real and Banese salary credit files, against golden files
// written from the layout tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesCredito5Campos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxOExportBanese81.h"
#include "wagebase/banklayouts/nmoxOExportBradesco.h"
#include "wagebase/banklayouts/nmoxOExportBradesco500.h"
#include "wagebase/banklayouts/nmoxOExportReal.h"
#include "wagebase/banklayouts/nmoxOExportReal240.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

// Company-side data shared by all the layouts. Many expected values come from here: the generation
// date 4 March 2026 gives the 0403 in Bradesco's file names, and InscrFederal is the whole Banese
// file name in test mode.
std::unique_ptr<TArqSal> Dados(int banco, const std::string& contrato) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = contrato;
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->DigitoAgencia = "5";
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->IdentifServico = 12;
  d->DescrTipoServ = "CREDITO SALARIO";
  d->Razao = "07050";
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  // Header and trailer only; Favorecido recomputes this for each record it adds.
  d->TotalLinhas = 2;
  return d;
}

// Adds a payee whose key is split into a kind letter and a number: "F000123" gives Tipo F and
// Codigo 123. A key without digits after the letter makes stoi throw. The callers finish changing
// one record before they add the next, so none relies on the reference outliving another AddRegE.
TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  // The payee is at the company's own bank unless the caller changes it, as DadosReal240 does for
  // its beneficiary.
  r.CodigoBanco = d.CodigoBanco;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.CodigoEmpresa = 12;
  r.TipoExportacao = 1;
  d.TotalLinhas = d.TotalRegE() + 2;
  // The total follows the amount passed in, so give the amount as an argument: changing
  // ValorEvento afterwards would leave ValorTotal behind. It adds unrounded amounts, which is how
  // the tests tell it from the sum of the cents written.
  d.ValorTotal += valor;
  return r;
}

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// Checks a file in three ways: the bytes against the golden file, the line ends, and then single
// fields against a table. The field table names the line and positions that differ, which a
// mismatch of whole files does not. A failed ASSERT leaves only this function, and the calling
// test goes on.
void ConferirGolden(const std::string& bytes, const char* golden, const CampoEsperado* campos,
                    std::size_t total, std::size_t tamanho) {
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
  // Each record is tamanho bytes plus CR and LF, so 202 for a 200-position layout. Whole records
  // also keep the substr below within the string.
  ASSERT_EQ(bytes.size() % (tamanho + 2), 0u);
  for (std::size_t i = tamanho; i < bytes.size(); i += tamanho + 2)
    EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
  const std::vector<std::string> linhas = Linhas(bytes);
  for (std::size_t k = 0; k < total; ++k) {
    const CampoEsperado& c = campos[k];
    // Must be an ASSERT: a file with too few lines would otherwise be indexed past its end.
    ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
    // The tables are in UTF-8 and the files in Windows-1252, where "É" is one byte. Without the
    // conversion accented names would differ and their positions shift.
    EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }
}

// Gives each test its own folder, test mode and a fixed clock. The helpers keep the exporter in a
// member, so the notice list handed out through aviso, and the exporter's file name, can still be
// read after the helper returns or throws.
class LeiautesCredito5 : public ::testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/credito5.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  // The dialog answers are a process-wide queue; one left over could answer a question in a later
  // test.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetDataHoraFixa(0);
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  // The notice pointer is handed out before the file is written, because GravarArquivo may throw
  // and the tests then check that no notice was given. A second call destroys the previous
  // exporter, and with it the notices an earlier pointer refers to.
  std::string Bradesco(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    bradesco_ = std::make_unique<TmoxOExportBradesco>();
    bradesco_->PastaArq = pasta_;
    bradesco_->CodigoEmpresa = 12;
    bradesco_->CodigoEstab = 1;
    bradesco_->DataGerac = pl::EncodeDate(2026, 3, 4);
    bradesco_->DataPgto = pl::EncodeDate(2026, 3, 5);
    if (aviso) *aviso = &bradesco_->GetGerenteAviso();
    return bradesco_->GravarArquivo(d);
  }
  // The expected name SA040310.REM is built from day 04, month 03 and the first digit of
  // establishment 1, followed by 0.
  std::string Bradesco500(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    bradesco500_ = std::make_unique<TmoxOExportBradesco500>();
    bradesco500_->PastaArq = pasta_;
    bradesco500_->CodigoEmpresa = 12;
    bradesco500_->CodigoEstab = 1;
    bradesco500_->DataGerac = pl::EncodeDate(2026, 3, 4);
    if (aviso) *aviso = &bradesco500_->GetGerenteAviso();
    return bradesco500_->GravarArquivo(d);
  }
  // Company 12 and establishment 1 appear in the expected name REAL0012.0001, each padded to four
  // digits.
  std::string Real(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    real_ = std::make_unique<TmoxOExportReal>();
    real_->PastaArq = pasta_;
    real_->CodigoEmpresa = 12;
    real_->CodigoEstab = 1;
    if (aviso) *aviso = &real_->GetGerenteAviso();
    return real_->GravarArquivo(d);
  }
  // Same numbering as the 200-position layout, but with the prefix REAL240, so the two files can
  // share a folder. It returns an empty name when there is no payee.
  std::string Real240(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    real240_ = std::make_unique<TmoxOExportReal240>();
    real240_->PastaArq = pasta_;
    real240_->CodigoEmpresa = 12;
    real240_->CodigoEstab = 1;
    if (aviso) *aviso = &real240_->GetGerenteAviso();
    return real240_->GravarArquivo(d);
  }
  // NSA takes part in the file name only outside test mode, so the tests using this helper expect
  // the plain registration number.
  std::string Banese(const TArqSal& d) {
    banese_ = std::make_unique<TmoxOExportBanese81>();
    banese_->PastaArq = pasta_;
    banese_->CodigoEmpresa = 12;
    banese_->NSA = 7;
    return banese_->GravarArquivo(d);
  }
  // Counts the folder's entries by walking it. The refusal tests expect 0, or 1 where an earlier
  // file was put there first, so a partial or temporary file left behind would show.
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }

  std::string pasta_;
  // One slot per layout: a new call to a helper replaces only its own exporter.
  std::unique_ptr<TmoxOExportBradesco> bradesco_;
  std::unique_ptr<TmoxOExportBradesco500> bradesco500_;
  std::unique_ptr<TmoxOExportReal> real_;
  std::unique_ptr<TmoxOExportReal240> real240_;
  std::unique_ptr<TmoxOExportBanese81> banese_;
};

// ---------------------------------------------------------------- Bradesco 200

// An employee's salary and, after another employee, the same employee's
// vacation (one key), and a judicial-pension beneficiary of the same code.
std::unique_ptr<TArqSal> DadosBradesco200() {
  auto d = Dados(237, "12345678");
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.00);
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoConta = "2";
  // The third decimal makes the rounding visible: amounts ending in .125 are expected with 12
  // cents in this and the other layouts.
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "22222";
  // Repeats the first key with another payee in between, so that joining only neighbouring records
  // would not be enough.
  TRegE& f = Favorecido(*d, "F000123", 1, 500.00);
  f.Nome = "JOSÉ DA SILVA";
  f.DigitoConta = "2";
  // Same number as the first employee but kind P, so it has to stay a credit of its own.
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00);
  c.CodigoBenef = 1;
  c.DigitoConta = "9";
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  return d;
}

// FP04030.REM is day 04, month 03 and a final 0. The success notice has to contain the full path,
// since that is how the user learns where the file is.
TEST_F(LeiautesCredito5, Bradesco200ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosBradesco200();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Bradesco(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/FP04030.REM");
  ConferirGolden(pl::LerArquivo(nome), "Bradesco200.golden", kCamposBradesco200,
                 std::size(kCamposBradesco200), 200);
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

// Details (amount in cents, sequence) and the trailer of payee records given
// as (key, account type, amount, credit day).
TEST_F(LeiautesCredito5, Bradesco200UmCreditoPorContratoEmpresaEData) {
  // Employee records join when key, company and credit day all agree, even with others in between:
  // in "duas datas" the 1000.00 and 200.00 of day 5 become 1200.00, and the 500.00 of day 6 stays
  // apart.
  struct Reg {
    const char* chave;
    double valor;
    int dia;
    int empresa;
  };
  // Records of kind P are not joined, even with equal keys: 100.00 and 200.00 stay two lines. When
  // a joined total is zero (100.00 - 100.00), the line carries the first record's 100.00, and the
  // trailer adds what was written: 100.00 + 1.00 = 101.00. Two amounts of 0.125 are written as 12
  // cents each, so the trailer says 24 and not 25.
  struct Caso {
    const char* nome;
    std::vector<Reg> regs;
    std::vector<std::string> detalhes;  // amount (127-139) + sequence (195-200)
    const char* trailer;                // 2-14 and 195-200
  } casos[] = {
      // The layout's own case: the vacation record is not written, the
      // written records are numbered without gaps and the trailer counts the
      // lines of the file.
      {"salario e ferias",
       {{"F000001", 1000.00, 5, 12}, {"F000001", 500.00, 5, 12}, {"F000002", 300.00, 5, 12}},
       {"0000000150000 000002", "0000000030000 000003"},
       "0000000180000 000004"},
      {"duas datas",
       {{"F000001", 1000.00, 5, 12}, {"F000001", 500.00, 6, 12}, {"F000001", 200.00, 5, 12}},
       {"0000000120000 000002", "0000000050000 000003"},
       "0000000170000 000004"},
      {"outra empresa",
       {{"F000001", 1000.00, 5, 12}, {"F000001", 500.00, 5, 13}},
       {"0000000100000 000002", "0000000050000 000003"},
       "0000000150000 000004"},
      {"pensao e terceiro com o proprio valor",
       {{"P000001", 100.00, 5, 12},
        {"P000001", 200.00, 5, 12},
        {"T000001", 50.00, 5, 12},
        {"F000001", 70.00, 5, 12}},
       {"0000000010000 000002", "0000000020000 000003", "0000000005000 000004", "0000000007000 000005"},
       "0000000042000 000006"},
      {"total zero com o valor do primeiro registro",
       {{"F000001", 100.00, 5, 12}, {"F000001", -100.00, 5, 12}, {"F000002", 1.00, 5, 12}},
       {"0000000010000 000002", "0000000000100 000003"},
       "0000000010100 000004"},
      // The trailer carries the cents written, not those of the unrounded sum.
      {"centavos escritos",
       {{"F000001", 0.125, 5, 12}, {"F000002", 0.125, 5, 12}},
       {"0000000000012 000002", "0000000000012 000003"},
       "0000000000024 000004"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto d = Dados(237, "1");
    for (const Reg& r : c.regs) {
      // Favorecido sets day 5 of March and company 12; both are overwritten here because they
      // decide which records are joined.
      TRegE& e = Favorecido(*d, r.chave, 1, r.valor);
      e.DataPgto = pl::EncodeDate(2026, 3, r.dia);
      e.CodigoEmpresa = r.empresa;
    }
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Bradesco(*d)));
    // Header and trailer account for the 2. The assertion stops the test before the loop could
    // index a missing line.
    ASSERT_EQ(l.size(), c.detalhes.size() + 2);
    for (std::size_t k = 0; k < c.detalhes.size(); ++k)
      EXPECT_EQ(Campo(l[k + 1], 127, 139) + " " + Campo(l[k + 1], 195, 200), c.detalhes[k]) << k;
    EXPECT_EQ(Campo(l.back(), 2, 14) + " " + Campo(l.back(), 195, 200), c.trailer);
    // The name depends on the date alone, so each case would find the file of the one before; with
    // no answer queued, the replacement is refused and the exporter throws.
    fs::remove(bradesco_->NomeArquivo());
  }
}

// Types 1, 3 and 5 come out with the 07050 that Dados puts in Razao, while 2 gives 10510 and 4
// gives 07380. Each payee has a different key, so the five credits are not joined.
TEST_F(LeiautesCredito5, Bradesco200TipoDeContaNaRazao) {
  auto d = Dados(237, "1");
  for (int tipo : {1, 2, 3, 4, 5}) Favorecido(*d, "F00000" + std::to_string(tipo), tipo, 1);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Bradesco(*d)));
  ASSERT_EQ(l.size(), 7u);
  std::string razoes;
  for (std::size_t k = 1; k <= 5; ++k) razoes += Campo(l[k], 68, 72) + " ";
  EXPECT_EQ(razoes, "07050 10510 07050 07380 07050 ");
}

// An empty remittance is still a file here, with a header and a trailer: 1 + 13 + 180 + 6 = 200
// positions, a zero total and a count of 2 lines. The Real CNAB-240 layout behaves differently and
// writes nothing.
TEST_F(LeiautesCredito5, Bradesco200SemFavorecidoAvisaMesmoAssim) {
  auto d = Dados(237, "1");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Bradesco(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "9" + std::string(13, '0') + std::string(180, ' ') + "000002");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

// The name holds only day and month, so a remittance of another company can already have it.
// Replacing needs an explicit yes; no answer and "Não" both end in an exception with the old
// content untouched and no success notice.
TEST_F(LeiautesCredito5, Bradesco200ArquivoDoMesmoDiaSoSubstituidoComSim) {
  const std::string nome = pasta_ + "/FP04030.REM";
  pl::GravarConteudoEmArquivo(nome, "remessa de outra empresa");
  auto d = DadosBradesco200();
  pl::TnAviso* aviso = nullptr;
  try {
    Bradesco(*d, &aviso);  // unattended: "Não"
    ADD_FAILURE() << "substituído";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("não foi substituído"), std::string::npos) << e.what();
  }
  EXPECT_EQ(pl::LerArquivo(nome), "remessa de outra empresa");
  EXPECT_EQ(ArquivosNaPasta(), 1);
  EXPECT_TRUE(aviso->IsEmpty());

  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Não");
  EXPECT_THROW(Bradesco(*d), pl::Exception);
  EXPECT_EQ(pl::LerArquivo(nome), "remessa de outra empresa");

  // Empties the queue first, so that only the new "Sim" can match the question.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  EXPECT_EQ(Bradesco(*d), nome);
  EXPECT_EQ(pl::LerArquivo(nome),
            pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/Bradesco200.golden"));
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

// Each case exceeds one field: 8 digits for an account of 7, 6 for an agency of 5, and
// 100000000000.00, which is 14 digits in cents for a field of 13. The first payee is valid, so the
// failure comes when part of the data has already been handled, and still no file may remain.
TEST_F(LeiautesCredito5, Bradesco200ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  struct Caso {
    const char* conta;
    int agencia;
    double valor;
    const char* trecho;
  } casos[] = {
      {"12345678", 1234, 1,
       "Detalhe, posições 73 a 79 (NumeroConta), favorecido F000002: o valor \"12345678\" não cabe em 7 "
       "posições."},
      {"1", 123456, 1,
       "Detalhe, posições 63 a 67 (NumeroAgencia), favorecido F000002: o valor \"123456\" não cabe em 5 "
       "posições."},
      {"1", 1, 100000000000.00, "Detalhe, posições 127 a 139 (ValorEvento), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    auto d = Dados(237, "1");
    Favorecido(*d, "F000001", 1, 10);
    TRegE& r = Favorecido(*d, "F000002", 1, c.valor);
    r.NumeroConta = c.conta;
    r.NumeroAgencia = c.agencia;
    pl::TnAviso* aviso = nullptr;
    try {
      Bradesco(*d, &aviso);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      // rfind with start 0 can match only at the beginning, so this requires the message to open
      // with the layout's name.
      EXPECT_EQ(msg.rfind("Leiaute Bradesco 200 posições", 0), 0u) << msg;
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

// ---------------------------------------------------------------- Bradesco 500

// Two consecutive records of one payee, then another payee.
std::unique_ptr<TArqSal> DadosBradesco500() {
  auto d = Dados(237, "123456789");
  // The repeated key is deliberate: this layout writes one line per record and does not join them,
  // and tells them apart by document number.
  TRegE& a = Favorecido(*d, "F000010", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  TRegE& b = Favorecido(*d, "F000010", 1, 500.00);
  b.Nome = "JOSÉ DA SILVA";
  TRegE& c = Favorecido(*d, "F000011", 1, 2000.125);
  c.Nome = "MARIA OLIVEIRA";
  c.NumeroConta = "22222";
  c.CpfFunc = 98765432100;
  return d;
}

// Amounts of 1000.125 and 2000.125 again test the rounding; the last payee differs from the others
// in account and CPF as well, so a field taken from the wrong record would show.
TEST_F(LeiautesCredito5, Bradesco500ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosBradesco500();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Bradesco500(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/SA040310.REM");
  ConferirGolden(pl::LerArquivo(nome), "Bradesco500.golden", kCamposBradesco500,
                 std::size(kCamposBradesco500), 500);
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

// Numbering starts at 7, the NumeroSeqArq of Dados, and rises while the key equals that of the
// record just before. F000010 therefore starts at 7 again when it returns after F000011, instead
// of going on from 8.
TEST_F(LeiautesCredito5, Bradesco500DocumentoRecomecaACadaFavorecido) {
  auto d = Dados(237, "1");
  for (const char* chave : {"F000010", "F000010", "F000011", "F000010", "F000010", "F000010"})
    Favorecido(*d, chave, 1, 1);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Bradesco500(*d)));
  ASSERT_EQ(l.size(), 8u);
  std::string documentos;
  for (std::size_t k = 1; k <= 6; ++k) documentos += Campo(l[k], 365, 371) + " ";
  EXPECT_EQ(documentos, "0000007 0000008 0000007 0000007 0000008 0000009 ");
}

// The CPF takes a 15-digit registration field as nine base digits, four zeros and two check
// digits: 12345678909 becomes 123456789 0000 09. Shorter numbers are first padded to eleven, so
// 1234567890 gives 012345678 0000 90, and zero gives all zeros.
TEST_F(LeiautesCredito5, Bradesco500CpfComoInscricao) {
  EXPECT_EQ(TmoxOExportBradesco500::CpfInscricao(12345678909), "123456789000009");
  EXPECT_EQ(TmoxOExportBradesco500::CpfInscricao(1234567890), "012345678000090");
  EXPECT_EQ(TmoxOExportBradesco500::CpfInscricao(0), std::string(15, '0'));
  auto d = Dados(237, "1");
  Favorecido(*d, "F000001", 1, 1).CpfFunc = 123456789012;  // twelve digits: refused, not cut
  try {
    Bradesco500(*d);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_NE(
        std::string(e.what()).find("Leiaute Bradesco 500 posições, Detalhe, posições 316 a 330 (CpfFunc), "
                                   "favorecido F000001"),
        std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

// The trailer adds up to 7 + 17 + 470 + 6 = 500 positions. As in the 200-position layout, a file
// without payees is written and announced.
TEST_F(LeiautesCredito5, Bradesco500SemFavorecidoAvisaMesmoAssim) {
  auto d = Dados(237, "1");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Bradesco500(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "9000002" + std::string(17, '0') + std::string(470, ' ') + "000002");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

// With no answer queued the question counts as refused. Once "Sim" is queued, the same data must
// give exactly the golden bytes, with nothing left of the old content.
TEST_F(LeiautesCredito5, Bradesco500ArquivoExistenteSoSubstituidoComSim) {
  const std::string nome = pasta_ + "/SA040310.REM";
  pl::GravarConteudoEmArquivo(nome, "remessa de outra empresa");
  auto d = DadosBradesco500();
  EXPECT_THROW(Bradesco500(*d), pl::Exception);
  EXPECT_EQ(pl::LerArquivo(nome), "remessa de outra empresa");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  Bradesco500(*d);
  EXPECT_EQ(pl::LerArquivo(nome),
            pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/Bradesco500.golden"));
}

// Positions 380 to 386 hold seven digits and the account has eight. The message has to name the
// second payee, the one the user must correct.
TEST_F(LeiautesCredito5, Bradesco500ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(237, "1");
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10).NumeroConta = "12345678";
  try {
    Bradesco500(*d);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Leiaute Bradesco 500 posições, Detalhe, posições 380 a 386 "
                                         "(NumeroConta), favorecido F000002: o valor \"12345678\" não cabe"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(ArquivosNaPasta(), 0);
}

// ---------------------------------------------------------------- Real 200

std::unique_ptr<TArqSal> DadosReal200() {
  // The second account has eight digits, the length at which the check digit is joined to the
  // number; the P beneficiary brings in the other purpose code, 004.
  auto d = Dados(356, "1");
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoConta = "2";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.00);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "12345678";
  b.DigitoConta = "9";
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00);
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  return d;
}

// The extension is the establishment number, so a company's establishments do not overwrite each
// other's files.
TEST_F(LeiautesCredito5, Real200ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosReal200();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Real(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/REAL0012.0001");
  ConferirGolden(pl::LerArquivo(nome), "Real200.golden", kCamposReal200, std::size(kCamposReal200), 200);
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

// Registration type 3 is written as 98, while 1 and 2 are only padded. Purpose 004 is for kind P;
// F and T get 001. The cases share one file name and queue no answer, so this layout is also
// expected to replace an existing file without asking, unlike Bradesco's.
TEST_F(LeiautesCredito5, Real200TipoDeInscricaoEFinalidade) {
  struct Caso {
    int tipoInscr;
    const char* chave;
    const char* inscr;       // 2-3
    const char* finalidade;  // 142-144
  } casos[] = {{3, "F000001", "98", "001"}, {2, "P000001", "02", "004"}, {1, "T000001", "01", "001"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    auto d = Dados(356, "1");
    d->TipoInscr = c.tipoInscr;
    Favorecido(*d, c.chave, 1, 1);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Real(*d)));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(Campo(l[1], 2, 3), c.inscr);
    EXPECT_EQ(Campo(l[1], 142, 144), c.finalidade);
  }
  // A seven-digit account is written without its check digit and padded to ten positions; with
  // eight digits the check digit follows the number.
  EXPECT_EQ(TmoxOExportReal::ContaFavorecido("1234567", "8"), "1234567   ");
  EXPECT_EQ(TmoxOExportReal::ContaFavorecido("12345678", "9"), "123456789");
}

// This trailer carries no amount: 1 + 193 + 6 = 200 positions, blank between the record type and
// the line count.
TEST_F(LeiautesCredito5, Real200SemFavorecidoAvisaMesmoAssim) {
  auto d = Dados(356, "1");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Real(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "9" + std::string(193, ' ') + "000002");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

// The number and its digit are joined before the length is checked: 1234567890 and 1 make 11
// characters for 10 positions, which is why the message quotes 12345678901. Although this layout
// replaces files without asking, a refused remittance must leave the earlier one as it was.
TEST_F(LeiautesCredito5, Real200ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(356, "1");
  Favorecido(*d, "F000001", 1, 10);
  TRegE& r = Favorecido(*d, "F000002", 1, 10);
  r.NumeroConta = "1234567890";
  r.DigitoConta = "1";
  const std::string anterior = pasta_ + "/REAL0012.0001";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  try {
    Real(*d);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_NE(
        std::string(e.what()).find("Leiaute Real 200 posições, Detalhe, posições 67 a 76 (NumeroConta), "
                                   "favorecido F000002: o valor \"12345678901\" não cabe"),
        std::string::npos)
        << e.what();
  }
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

// ---------------------------------------------------------------- Real 240

// Two employees in a checking-account batch (amounts with a third decimal)
// and a beneficiary of another bank, account type 2.
std::unique_ptr<TArqSal> DadosReal240() {
  auto d = Dados(356, "12345678");
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoConta = "2";
  a.Logradouro = "RUA";
  a.Endereco = "DAS PALMEIRAS";
  a.NumeroEnder = "25";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "PORTO ALEGRE";
  a.CEP = "90020000";
  a.SiglaEstado = "RS";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  // Varies the optional data: an agency digit, "S/N" as house number, and no complement or
  // district.
  b.Nome = "MARIA OLIVEIRA";
  b.DigitoAgencia = "7";
  b.NumeroConta = "22222";
  b.CpfFunc = 98765432100;
  b.Logradouro = "AV";
  b.Endereco = "BRASIL";
  b.NumeroEnder = "S/N";
  b.NomeMunic = "CANOAS";
  b.CEP = "92000000";
  b.SiglaEstado = "RS";
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00);
  // Only this payee is at another bank; its account type 2 also puts it in a second batch.
  c.CodigoBanco = 1;
  c.DigitoConta = "9";
  c.Nome = "ANA SOUZA";
  c.NumeroAgencia = 4321;
  c.NumeroConta = "333333";
  c.CpfFunc = 11122233344;
  c.Logradouro = "RUA";
  c.Endereco = "XV DE NOVEMBRO";
  c.NumeroEnder = "1234";
  c.Bairro = "CENTRO";
  c.NomeMunic = "CURITIBA";
  c.CEP = "80020000";
  c.SiglaEstado = "PR";
  return d;
}

TEST_F(LeiautesCredito5, Real240ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosReal240();
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Real240(*d, &aviso);
  EXPECT_EQ(nome, pasta_ + "/REAL2400012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Real240.golden", kCamposReal240, std::size(kCamposReal240), 240);
  // The batch sum is that of the cents written (100012 + 200012), not the
  // cents of the summed amounts (300025).
  const std::vector<std::string> l = Linhas(bytes);
  // Twelve lines: file header, a batch of 6 (header, two A and B pairs, trailer), a batch of 4,
  // and file trailer. Index 6 is thus the trailer of the first batch.
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[6], 24, 41), "000000000000300024");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

// A batch closes as soon as the account type changes, so types 1, 2, 1 give three batches and not
// two. The file trailer then reads 3 batches and 1 + 3 * 4 + 1 = 14 lines; types 1, 1, 1 give 1
// batch and 1 + 8 + 1 = 10 lines.
TEST_F(LeiautesCredito5, Real240UmLotePorSequenciaDeTipoDeConta) {
  struct Caso {
    std::vector<int> tipos;
    const char* estrutura;  // record type and segment of every line
    const char* trailer;    // 18-29
  } casos[] = {
      {{1, 2, 1}, "0 1 3A 3B 5 1 3A 3B 5 1 3A 3B 5 9 ", "000003000014"},
      {{1, 1, 1}, "0 1 3A 3B 3A 3B 3A 3B 5 9 ", "000001000010"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(356, "1");
    int k = 0;
    for (int tipo : c.tipos) Favorecido(*d, "F00000" + std::to_string(++k), tipo, 1);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Real240(*d)));
    std::string estrutura;
    for (const std::string& linha : l) {
      // Indexes count from 0, so 7 is position 8, the record type, and 13 is position 14, the
      // segment letter, which is read for detail records alone.
      estrutura += linha.substr(7, 1);
      if (linha[7] == '3') estrutura += linha.substr(13, 1);
      estrutura += " ";
    }
    EXPECT_EQ(estrutura, c.estrutura);
    EXPECT_EQ(Campo(l.back(), 18, 29), c.trailer);
    for (const std::string& linha : l) {
      if (linha[7] == '1') { EXPECT_EQ(Campo(linha, 8, 16), "1C3001030"); }
      if (linha[7] == '3' && linha[13] == 'A') { EXPECT_EQ(Campo(linha, 18, 20), "700"); }
    }
    if (c.tipos.size() == 3 && c.tipos[1] == 1) {
      EXPECT_EQ(Campo(l[8], 18, 23), "000008");  // a batch of three
    } else {
      EXPECT_EQ(Campo(l[4], 4, 7) + Campo(l[8], 4, 7) + Campo(l[12], 4, 7), "000100020003");
    }
  }
}

TEST_F(LeiautesCredito5, Real240SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(356, "1");
  pl::TnAviso* aviso = nullptr;
  // An empty name is how the caller learns that nothing was written.
  EXPECT_EQ(Real240(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty());
}

// Compares the whole message, so a change in its wording has to be made here too. The earlier file
// must survive, since the check fails before anything is replaced.
TEST_F(LeiautesCredito5, Real240ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(356, "1");
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10).NumeroAgencia = 123456;
  const std::string anterior = pasta_ + "/REAL2400012.0001";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  try {
    Real240(*d);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Leiaute Real CNAB-240, Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o "
              "valor \"123456\" não cabe em 5 posições. Arquivo não gerado.");
  }
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

// ---------------------------------------------------------------- Banese 81

std::unique_ptr<TArqSal> DadosBanese(const char* gerarValor = "12") {
  // GerarValor chooses the set of codes written: "12" is the usual one, and with "124" credits and
  // debit use other codes, as the test with third parties shows.
  auto d = Dados(47, "12");
  // The agency field of this layout has three positions, so the 1234 set by Dados would not fit.
  d->AgenciaEmpresa = 123;
  d->DataPgto = pl::EncodeDate(2026, 3, 5);
  d->GerarValor = gerarValor;
  return d;
}

// Brings the payee's agency down to three digits for the same reason, and sets contract type 1,
// which is written as 01.
TRegE& FavorecidoBanese(TArqSal& d, const std::string& chave, double valor) {
  TRegE& r = Favorecido(d, chave, 1, valor);
  r.NumeroAgencia = 123;
  r.CodigoTipoContr = 1;
  return r;
}

// The name is the registration number alone, since the sequence number is left out in test mode.
// The beneficiary sits between the two employees, so the golden file also fixes that the order of
// entry is kept.
TEST_F(LeiautesCredito5, Banese81ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosBanese();
  TRegE& a = FavorecidoBanese(*d, "F000123", 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoConta = "2";
  TRegE& c = FavorecidoBanese(*d, "P000123", 500.00);
  c.NumeroAgencia = 45;
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.CpfFunc = 11122233344;
  c.CodigoTipoContr = 0;
  TRegE& b = FavorecidoBanese(*d, "F000456", 2000.125);
  b.NumeroConta = "22222";
  b.CpfFunc = 98765432100;
  b.CodigoTipoContr = 5;
  const std::string nome = Banese(*d);
  EXPECT_EQ(nome, pasta_ + "/12345678000195.txt");
  // The debit and the trailer carry the cents written (100012 + 50000 +
  // 200012), not the cents of the summed amounts (350025).
  ConferirGolden(pl::LerArquivo(nome), "Banese81.golden", kCamposBanese81, std::size(kCamposBanese81), 81);
}

// The four lines are header, credit, debit and trailer. The debit takes the next voucher after the
// credits and repeats their sum; the trailer adds both sides, so 1234.56 paid gives 2469.12.
TEST_F(LeiautesCredito5, Banese81UmFavorecidoQuatroLinhas) {
  auto d = DadosBanese();
  FavorecidoBanese(*d, "F000001", 1234.56);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Banese(*d)));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(Campo(l[1], 8, 10) + Campo(l[2], 8, 10), "001002");
  EXPECT_EQ(Campo(l[1], 37, 49), "0000000123456");
  EXPECT_EQ(Campo(l[2], 37, 49), "0000000123456");
  EXPECT_EQ(Campo(l[3], 11, 30), "000040000000246912  ");
}

// The vouchers restart at 001 after 999; the trailer counts the lines of the
// file, whatever the number of the debit voucher.
TEST_F(LeiautesCredito5, Banese81MilFavorecidos) {
  auto d = DadosBanese();
  for (int i = 1; i <= 1000; ++i) FavorecidoBanese(*d, "F" + ComDigitos(i, 6), 1);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Banese(*d)));
  ASSERT_EQ(l.size(), 1003u);
  EXPECT_EQ(Campo(l[1], 8, 10) + " " + Campo(l[999], 8, 10) + " " + Campo(l[1000], 8, 10), "001 999 001");
  EXPECT_EQ(Campo(l[1001], 1, 10), "1123701002");
  EXPECT_EQ(Campo(l[1001], 37, 49), "0000000100000");
  EXPECT_EQ(Campo(l[1002], 11, 30), "010030000000200000  ");
}

// Under "12" employees and third parties are identified by their code and kind P by CPF, with
// history 093; contract type 5 is written as 07 and type 11 leaves blanks. Under "124" these
// differences vanish: each credit has 120, 06 and the CPF, and the debit changes from 648 to 661.
TEST_F(LeiautesCredito5, Banese81ComESemTerceiros) {
  struct Caso {
    const char* gerarValor;
    const char* credito;  // HISTORICO, VINCULO, MATRICULA of F, P, T (and CodigoTipoContr 5, 11)
    const char* debito;
  } casos[] = {
      {"12",
       "004 01 000000000000001|093 01 000012345678909|004 01 000000000000003|004 07 000000000000004|"
       "004    000000000000005|",
       "648"},
      {"124",
       "120 06 000012345678909|120 06 000012345678909|120 06 000012345678909|120 06 000012345678909|"
       "120 06 000012345678909|",
       "661"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gerarValor);
    auto d = DadosBanese(c.gerarValor);
    FavorecidoBanese(*d, "F000001", 1);
    FavorecidoBanese(*d, "P000002", 1);
    FavorecidoBanese(*d, "T000003", 1);
    FavorecidoBanese(*d, "F000004", 1).CodigoTipoContr = 5;
    FavorecidoBanese(*d, "F000005", 1).CodigoTipoContr = 11;
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Banese(*d)));
    ASSERT_EQ(l.size(), 8u);
    std::string credito;
    for (std::size_t k = 1; k <= 5; ++k)
      credito += Campo(l[k], 28, 30) + " " + Campo(l[k], 65, 66) + " " + Campo(l[k], 67, 81) + "|";
    EXPECT_EQ(credito, c.credito);
    EXPECT_EQ(Campo(l[6], 28, 30), c.debito);
    fs::remove(pasta_ + "/12345678000195.txt");
  }
}

// Types 1 and 2 give 01 and 03 in both places. With type 3 the header follows the partner's
// registration type, TipoInscrSocio, while the debit line stays blank; type 4 leaves both blank
// whatever the partner's type.
TEST_F(LeiautesCredito5, Banese81TipoDeContaPelaInscricao) {
  struct Caso {
    int tipoInscr, tipoInscrSocio;
    const char* header;  // 28-29
    const char* debito;  // 11-12
  } casos[] = {
      {1, 0, "01", "01"}, {2, 0, "03", "03"}, {3, 2, "03", "  "}, {3, 1, "01", "  "}, {4, 1, "  ", "  "}};
  for (const Caso& c : casos) {
    // The two types make one label: 3 and 2 show as 32.
    SCOPED_TRACE(c.tipoInscr * 10 + c.tipoInscrSocio);
    auto d = DadosBanese();
    d->TipoInscr = c.tipoInscr;
    d->TipoInscrSocio = c.tipoInscrSocio;
    FavorecidoBanese(*d, "F000001", 1);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Banese(*d)));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(Campo(l[0], 28, 29), c.header);
    EXPECT_EQ(Campo(l[2], 11, 12), c.debito);
  }
}

// Punctuation is dropped from the registration number. Outside test mode the sequence number is
// added in three digits, so 7 gives -007 and successive remittances have different names. Only the
// name is computed, so the folder need not exist.
TEST_F(LeiautesCredito5, Banese81NomeComSequenciaForaDoModoDeTeste) {
  auto d = DadosBanese();
  d->InscrFederal = "12.345.678/0001-95";
  TmoxOExportBanese81 b;
  b.PastaArq = "/tmp/remessas";
  b.NSA = 7;
  EXPECT_EQ(b.NomeArquivo(*d), "/tmp/remessas/12345678000195.txt");
  pl::TnModoSaver producao(pl::TnModo::ModoTeste, false);
  EXPECT_EQ(b.NomeArquivo(*d), "/tmp/remessas/12345678000195-007.txt");
}

// Here the message names the field and its size, not the positions. Each case breaks one field of
// the second payee, after a valid first one: 4 digits for an agency of 3, then 7 for an account of
// 6.
TEST_F(LeiautesCredito5, Banese81ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  struct Caso {
    int agencia;
    const char* conta;
    const char* trecho;
  } casos[] = {
      {1234, "1",
       "O valor '1234' do favorecido F000002 (FAVORECIDO F000002) não cabe no campo AGENCIA (tamanho 3) "
       "da linha 'Tipo1'."},
      {1, "1234567", "não cabe no campo NUMERO_CONTA (tamanho 6) da linha 'Tipo1'."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    auto d = DadosBanese();
    FavorecidoBanese(*d, "F000001", 1);
    TRegE& r = FavorecidoBanese(*d, "F000002", 1);
    r.NumeroAgencia = c.agencia;
    r.NumeroConta = c.conta;
    try {
      Banese(*d);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
    }
    EXPECT_EQ(ArquivosNaPasta(), 0);
  }
}

// Checks the table that maps bank and layout codes to exporters; for bank 237, layouts 1, 237 and
// 70237 all lead to the 200-position one. It runs without the fixture, so the names depend only on
// the fields set here. A folder with or without a final slash gives a single slash in the path.
TEST(LeiautesCredito5Registro, BradescoReal237356E47) {
  for (int banco : {1, 237, 70237})
    EXPECT_TRUE(dynamic_cast<TmoxOExportBradesco*>(CriarExportadorSalario(237, banco).get())) << banco;
  TmoxOExportBradesco b;
  b.PastaArq = "/tmp/remessas/";
  b.DataGerac = pl::EncodeDate(2026, 12, 25);
  EXPECT_EQ(b.NomeArquivo(), "/tmp/remessas/FP25120.REM");
  EXPECT_TRUE(dynamic_cast<TmoxOExportBradesco500*>(CriarExportadorSalario(237, 10237).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportReal*>(CriarExportadorSalario(356, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportReal240*>(CriarExportadorSalario(356, 10356).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBanese81*>(CriarExportadorSalario(47, 1).get()));
  // The first digit of the establishment: 1, 12 and 134 give one name.
  TmoxOExportBradesco500 q;
  q.PastaArq = "/tmp/remessas";
  q.DataGerac = pl::EncodeDate(2026, 3, 5);
  for (int estab : {1, 12, 134}) {
    q.CodigoEstab = estab;
    EXPECT_EQ(q.NomeArquivo(), "/tmp/remessas/SA050310.REM") << estab;
  }
}

}  // namespace
