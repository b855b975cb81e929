// Santander, Banespa and Cecred 240-position and Caixa 150-position salary
// credit files, against golden files written from the layout tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LeiautesCreditoCampos.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportCEF.h"
#include "wagebase/banklayouts/nmoxOExportCecred240.h"
#include "wagebase/banklayouts/nmoxOExportSantander.h"
#include "wagebase/banklayouts/nmoxOExportSantanderBanespa.h"
#include "LeiautesLinhas.h"

namespace {

namespace fs = std::filesystem;

// Builds the header data of a remittance with no payee yet. The company, account and dates are the
// same for every layout; the bank and the contract number vary, and tests overwrite single fields
// afterwards. The values here are the ones the golden files and field tables expect, so a change
// breaks them all at once.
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
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->ComplEnderEstab = "SALA 2";
  d->NomeMunic = "SAO LEOPOLDO";
  d->CepEnderEstab = "93010000";
  d->SiglaEstado = "RS";
  // Two lines is the count for a file of header and trailer alone. Favorecido raises it with each
  // payee.
  d->TotalLinhas = 2;
  return d;
}

// Appends a payee and returns a reference to the record inside d, so a field set on the result
// reaches the file. The key gives both kind and code: "F000123" becomes Tipo "F" and Codigo 123. A
// banco of 0 means the company's own bank.
TRegE& Favorecido(TArqSal& d, const std::string& chave, int tipoConta, double valor, int banco = 0) {
  TRegE& r = d.GetRegE(d.AddRegE());
  r.ChaveFavorecido = chave;
  r.Tipo = chave.substr(0, 1);
  r.Codigo = std::stoi(chave.substr(1));
  r.CodigoBanco = banco ? banco : d.CodigoBanco;
  r.NumeroAgencia = 1234;
  r.NumeroConta = "11111";
  r.TipoConta = tipoConta;
  r.Nome = "FAVORECIDO " + chave;
  r.CpfFunc = 12345678909;
  r.DataPgto = pl::EncodeDate(2026, 3, 5);
  r.ValorEvento = valor;
  r.CEP = "90020000";
  r.SiglaEstado = "RS";
  // An "F" key gets origin "C", and another kind gets "X". The Banespa history code depends on
  // this origin, so DadosGolden overwrites it for one payee.
  r.Origem = r.Tipo == "F" ? "C" : "X";
  r.CodigoEmpresa = 12;
  r.TipoExportacao = 1;
  // Payees plus header and trailer: three payees give 5. Batch records and second segments are not
  // counted here.
  d.TotalLinhas = d.TotalRegE() + 2;
  // The total adds the amount as passed, unrounded. A test that changes ValorEvento on the
  // returned record would leave this total behind.
  d.ValorTotal += valor;
  return r;
}

// Two employees in a checking-account batch (an accented name, amounts with
// a third decimal) and a beneficiary of another bank, account type 2.
std::unique_ptr<TArqSal> DadosGolden(int banco, const std::string& contrato) {
  // The amounts are picked for their rounding. 1000.125 and 2000.125 are written as 100012 and
  // 200012 cents, 300024 together, while their sum 3000.25 would be 300025. A total taken from the
  // wrong side therefore differs by one cent.
  auto d = Dados(banco, contrato);
  TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
  a.Nome = "JOSÉ DA SILVA";
  a.DigitoConta = "2";
  a.Origem = "F";
  a.Logradouro = "RUA";
  a.Endereco = "DAS PALMEIRAS";
  a.NumeroEnder = "25";
  a.ComplEnder = "APTO 3";
  a.Bairro = "CENTRO";
  a.NomeMunic = "PORTO ALEGRE";
  TRegE& b = Favorecido(*d, "F000456", 1, 2000.125);
  b.Nome = "MARIA OLIVEIRA";
  b.NumeroConta = "22222";
  b.CpfFunc = 98765432100;
  b.Logradouro = "AV";
  b.Endereco = "BRASIL";
  b.NumeroEnder = "S/N";
  b.NomeMunic = "CANOAS";
  b.CEP = "92000000";
  // Another bank and another account type than the two before it, so in the 240-position layouts
  // this payee falls into a second batch.
  TRegE& c = Favorecido(*d, "P000123", 2, 500.00, 1);
  c.CodigoBenef = 1;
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

using leiautes_teste::Campo;
using leiautes_teste::Linhas;

// Record type of every line (position 8).
std::string Estrutura(const std::vector<std::string>& linhas) {
  std::string s;
  // Index 7 is position 8 counted from 1. The digits read as 0 file header, 1 batch header, 3
  // segment, 5 batch trailer and 9 file trailer, so "013359" is one batch with two segments.
  for (const std::string& l : linhas) s += l[7];
  return s;
}

// Gives each test its own empty folder and a fixed clock, and one helper per layout that builds a
// new exporter with company 12 and establishment 1. These two codes show up in the expected file
// names.
class LeiautesCredito : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the template has to be a writable array and
    // not a string literal.
    char modelo[] = "/tmp/credito240.XXXXXX";
    pasta_ = ::mkdtemp(modelo);
    pl::SetModoTeste(true);
    // Time fields taken from the clock would differ at each run and could not match a golden file
    // byte by byte.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 3, 4, 10, 20, 30));
  }
  void TearDown() override {
    pl::SetDataHoraFixa(0);
    // Modes are global to the process. MensagensDoArquivoGerado ends with the automatic mode on
    // and counts on this call to keep it from the next test.
    pl::RestaurarModosPadrao();
    fs::remove_all(pasta_);
  }
  // Writes d and returns the file's full name, or "" when there was nothing to write. The exporter
  // stays in a member because the notice handed out through aviso belongs to it; the next call
  // replaces the exporter, and an older pointer must not be used after that.
  std::string Santander(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    santander_ = std::make_unique<TmoxOExportSantander>();
    santander_->PastaArq = pasta_;
    santander_->CodigoEmpresa = 12;
    santander_->CodigoEstab = 1;
    santander_->DataPgto = pl::EncodeDate(2026, 3, 5);
    // Taken before the file is written, so the caller has the notice even when GravarArquivo
    // throws. The refusal tests read it after their catch.
    if (aviso) *aviso = &santander_->GetGerenteAviso();
    return santander_->GravarArquivo(d);
  }
  std::string Banespa(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    banespa_ = std::make_unique<TmoxOExportSantanderBanespa>();
    banespa_->PastaArq = pasta_;
    banespa_->CodigoEmpresa = 12;
    banespa_->CodigoEstab = 1;
    banespa_->NSA = 7;
    // The calculation type is a property of the exporter in this layout, not of the payee, and it
    // takes part in choosing the history code of segment B.
    banespa_->CodigoTipoCalc = 21;
    if (aviso) *aviso = &banespa_->GetGerenteAviso();
    return banespa_->GravarArquivo(d);
  }
  // Takes d without const, unlike the other helpers, because this exporter writes the service code
  // into the payees' records.
  std::string Cecred(TArqSal& d, pl::TnAviso** aviso = nullptr) {
    cecred_ = std::make_unique<TmoxOExportCecred240>();
    cecred_->PastaArq = pasta_;
    cecred_->CodigoEmpresa = 12;
    cecred_->CodigoEstab = 1;
    if (aviso) *aviso = &cecred_->GetGerenteAviso();
    return cecred_->GravarArquivo(d);
  }
  // The member cef_ also lets a test read the exporter's state after the run, as
  // Cef150VersaoPelaRazao does with FCodigoOper.
  std::string Cef(const TArqSal& d, pl::TnAviso** aviso = nullptr) {
    cef_ = std::make_unique<TmoxOExportCEF>();
    cef_->PastaArq = pasta_;
    cef_->CodigoEmpresa = 12;
    cef_->CodigoEstab = 1;
    if (aviso) *aviso = &cef_->GetGerenteAviso();
    return cef_->GravarArquivo(d);
  }
  // Counts every entry in the folder, whatever its name, so a temporary or partial file left by a
  // refused run is noticed too.
  int ArquivosNaPasta() const {
    return static_cast<int>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
  }

  std::string pasta_;
  std::unique_ptr<TmoxOExportSantander> santander_;
  std::unique_ptr<TmoxOExportSantanderBanespa> banespa_;
  std::unique_ptr<TmoxOExportCecred240> cecred_;
  std::unique_ptr<TmoxOExportCEF> cef_;
};

// Compares a file with its golden copy, then checks the line width, then each field of the table.
// Linha counts from 0, while De and Ate count from 1 and include both ends. The ASSERTs leave only
// this function; the calling test goes on.
void ConferirGolden(const std::string& bytes, const char* golden, const CampoEsperado* campos,
                    std::size_t total, std::size_t tamanho = 240) {
  // An EXPECT, so that a difference does not end the check here: the field table below then tells
  // which positions are wrong.
  EXPECT_EQ(bytes, pl::LerArquivo(std::string(FOLHA_FIXTURES) + "/leiautes/" + golden));
  // Each line takes its width plus CR and LF: 242 bytes for 240 positions, 152 for the Caixa file.
  // The last line needs its line break as well, or the remainder is not zero.
  ASSERT_EQ(bytes.size() % (tamanho + 2), 0u);
  for (std::size_t i = tamanho; i < bytes.size(); i += tamanho + 2)
    EXPECT_EQ(bytes.substr(i, 2), "\r\n") << i;
  const std::vector<std::string> linhas = Linhas(bytes);
  for (std::size_t k = 0; k < total; ++k) {
    const CampoEsperado& c = campos[k];
    ASSERT_LT(static_cast<std::size_t>(c.Linha), linhas.size());
    // The table's texts are UTF-8 and the file is Windows-1252. Without the conversion an accented
    // letter would take two bytes and never match.
    EXPECT_EQ(Campo(linhas[static_cast<std::size_t>(c.Linha)], c.De, c.Ate), pl::Utf8ToCp1252(c.Texto))
        << "linha " << c.Linha << ", posições " << c.De << " a " << c.Ate;
  }
}

TEST_F(LeiautesCredito, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(353, "12345678");
  const std::string nome = Santander(*d);
  EXPECT_EQ(nome, pasta_ + "/SANTANDER0012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Santander240.golden", kCamposSantander, std::size(kCamposSantander));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  // Batch totals are the sums of the cents written (100012 + 200012), not
  // the cents of the summed amounts (300025).
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000300024");
  // The first six digits are the batch's records, the other eighteen its cents: 4 records and
  // 500.00.
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000050000");
}

TEST_F(LeiautesCredito, SantanderCreditoComFormaECamaraDaConta) {
  // A credit file: operation C; the form of posting and the clearing house
  // follow the account type (a TED to another bank by 018, the bank's own
  // accounts through none).
  struct Caso {
    // The form of posting at positions 12-13 is not the type's own number: types 1, 2, 3 and 4
    // give 01, 05, 03 and 04. Only type 3 goes through a clearing house.
    int tipoConta;
    const char* lote;    // batch header, positions 8-16
    const char* camara;  // segment A, positions 18-20
  } casos[] = {{1, "1C3001020", "000"}, {2, "1C3005020", "000"}, {3, "1C3003020", "018"}, {4, "1C3004020", "000"}};
  for (const Caso& c : casos) {
    auto d = Dados(353, "1");
    Favorecido(*d, "F000001", c.tipoConta, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Santander(*d)));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(Campo(l[1], 8, 16), c.lote) << c.tipoConta;
    EXPECT_EQ(Campo(l[2], 18, 20), c.camara) << c.tipoConta;
  }
}

TEST_F(LeiautesCredito, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no header-and-trailer file and no notice.
  auto d = Dados(8, "1");
  // Starts as null and is set by the helper before the run, so it can be read below although no
  // file is written.
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(Santander(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesCredito, MensagensDoArquivoGerado) {
  for (bool automatico : {false, true}) {
    // The automatic run drops the success sentence but still has to report the file's name, which
    // is why the name is checked in both rounds.
    pl::SetEhCalcAutoFolha(automatico);
    auto d = DadosGolden(8, "1");
    pl::TnAviso* aviso = nullptr;
    const std::string nome = Santander(*d, &aviso);
    const std::string texto = aviso->ParaTexto();
    EXPECT_EQ(texto.find("Arquivo gerado com sucesso") != std::string::npos, !automatico) << texto;
    EXPECT_NE(texto.find(nome), std::string::npos) << texto;
  }
}

TEST_F(LeiautesCredito, UmLotePorSequenciaDeTipoDeConta) {
  // A batch ends when the account type differs from the previous payee's; payees are not regrouped
  // by type. Types 1, 1, 2, 1 give three batches of 6, 4 and 4 records, and with the file's header
  // and trailer 16 records.
  struct Caso {
    std::vector<int> tipos;
    const char* estrutura;  // record types of the lines
    std::vector<int> linhasTrailer;
    std::vector<const char*> registros;  // records of each batch trailer
    const char* trailerArquivo;          // batches and records, positions 18-29
  } casos[] = {
      // The counts take in every record: a batch its header and trailer, the
      // file all its records.
      {{1, 1, 2, 1}, "0133335133513359", {6, 10, 14}, {"000006", "000004", "000004"}, "000003000016"},
      {{1, 1, 2}, "013333513359", {6, 10}, {"000006", "000004"}, "000002000012"},
      // A payee without account type first: its batch is opened and closed too.
      {{0, 1}, "0133513359", {4, 8}, {"000004", "000004"}, "000002000010"},
      // Types 1, 0, 1: three batches, each closed before the next opens.
      {{1, 0, 1}, "01335133513359", {4, 8, 12}, {"000004", "000004", "000004"}, "000003000014"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(353, "1");
    // The key is built from the count before this payee is added, giving F000001, F000002 and so
    // on. One digit is appended, so a case can hold at most nine payees.
    for (int tipo : c.tipos) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Santander(*d)));
    SCOPED_TRACE(c.estrutura);
    EXPECT_EQ(Estrutura(l), c.estrutura);
    for (std::size_t k = 0; k < c.linhasTrailer.size(); ++k) {
      const std::string& t = l[static_cast<std::size_t>(c.linhasTrailer[k])];
      // Batch number in four digits followed by record type 5: the first trailer reads "00015".
      EXPECT_EQ(Campo(t, 4, 8), "000" + std::to_string(k + 1) + "5");
      EXPECT_EQ(Campo(t, 18, 23), c.registros[k]);
    }
    // Every segment carries the number of the batch whose header precedes it.
    std::string lote;
    // Remembers the number in the last batch header seen and expects it in the segments and the
    // trailer that follow, which catches a counter raised too early or too late.
    for (const std::string& linha : l) {
      if (linha[7] == '1') lote = Campo(linha, 4, 7);
      if (linha[7] == '3' || linha[7] == '5') {
        EXPECT_EQ(Campo(linha, 4, 7), lote);
      }
    }
    EXPECT_EQ(Campo(l.back(), 18, 29), c.trailerArquivo);
  }
}

TEST_F(LeiautesCredito, SantanderOutroBancoPorTedComOsDigitosDoFavorecido) {
  // A payee of another bank (account type 3): its batch of form 03, the
  // clearing house 018, the payee's bank, agency, account and its digit
  // where FEBRABAN puts them (A 21-43), and the currency BRL (A 102-104).
  auto d = Dados(353, "1");
  TRegE& r = Favorecido(*d, "F000001", 3, 1500.50, 341);
  r.NumeroAgencia = 4567;
  r.NumeroConta = "88002";
  r.DigitoConta = "8";
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Santander(*d)));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Campo(l[1], 12, 13), "03");
  // 018 | 341 | 04567 | no agency digit (Itaú has none) | 000000088002 | "8 "
  EXPECT_EQ(Campo(l[2], 18, 43), "01834104567 0000000880028 ");
  EXPECT_EQ(Campo(l[2], 102, 104), "BRL");
  // 1500.50 as 15 digits of cents, with no separator.
  EXPECT_EQ(Campo(l[2], 120, 134), "000000000150050");
  // G061 instruction 00 (16-17) and the salary TED purpose (P011, 220-224).
  EXPECT_EQ(Campo(l[2], 16, 17), "00");
  EXPECT_EQ(Campo(l[2], 220, 224), "00004");
}

TEST_F(LeiautesCredito, BancoDigitoSequenciaETipoDeConta) {
  struct Caso {
    int banco;
    const char* digito;
    const char* nomeBanco;
    const char* digitoEscrito;
  } casos[] = {
      {8, "", "SANTANDER MERIDIONAL", "0"},
      {353, "7", "SANTANDER BRASIL", "7"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(c.banco, "1");
    // An empty digit is written as "0" rather than as a blank, and a digit that is present is
    // written unchanged.
    d->DigitoConta = c.digito;
    d->NumeroSeqArq = 42;
    Favorecido(*d, "F000001", 2, 10);
    Favorecido(*d, "F000002", 4, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Santander(*d)));
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(pl::Trim(Campo(l[0], 103, 132)), c.nomeBanco);
    // Account 59-70, its digit 71, 72 blank (FEBRABAN G010-G012).
    EXPECT_EQ(Campo(l[0], 59, 72), std::string("000000098765") + c.digitoEscrito + " ");
    EXPECT_EQ(Campo(l[1], 59, 72), std::string("000000098765") + c.digitoEscrito + " ");
    EXPECT_EQ(Campo(l[0], 158, 163), "000042");  // the file's own number, not always 1
    EXPECT_EQ(Campo(l[2], 16, 17), "00");  // G061 instruction: inclusion
    EXPECT_EQ(Campo(l[6], 16, 17), "00");  // G061 instruction: inclusion, in every batch
  }
}

// A value that does not fit must stop the run instead of being cut, since a shortened account or
// agency would be another one. The message has to name the segment, the positions, the field and
// the payee.
TEST_F(LeiautesCredito, ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  struct Caso {
    const char* conta;
    int agencia;
    double valor;
    const char* trecho;
  } casos[] = {
      {"1234567890123", 1234, 10,
       "Segmento A, posições 30 a 41 (NumeroConta), favorecido F000002: o valor "
       "\"1234567890123\" não cabe em 12 posições."},
      {"11111", 123456, 10,
       "Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o valor "
       "\"123456\" não cabe em 5 posições."},
      {"11111", 1234, -5,
       "Segmento A, posições 120 a 134 (ValorEvento), favorecido F000002: o valor -5,00 é "
       "negativo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    auto d = Dados(353, "1");
    // A valid payee comes first, so the refusal happens after part of the content has been built
    // and the message must point to the second payee.
    Favorecido(*d, "F000001", 1, 10);
    TRegE& r = Favorecido(*d, "F000002", 1, c.valor);
    r.NumeroConta = c.conta;
    r.NumeroAgencia = c.agencia;
    const std::string anterior = pasta_ + "/SANTANDER0012.0001";
    // An older file already has the target name. It must survive a refused run, so the exporter
    // may not open or empty the target before the whole content has been accepted.
    pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
    pl::TnAviso* aviso = nullptr;
    try {
      Santander(*d, &aviso);
      // Reached only when no exception came. An exception of another type is not caught below and
      // fails the test by itself.
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      // rfind with start 0 can match only at the beginning, so this checks that the message opens
      // with the layout's name.
      EXPECT_EQ(msg.rfind("Leiaute Santander CNAB-240", 0), 0u) << msg;
    }
    EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
    EXPECT_EQ(ArquivosNaPasta(), 1);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

// ---------------------------------------------------------------- Banespa

TEST_F(LeiautesCredito, BanespaArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(33, "12345678");
  // Turns the history codes on. Without it segment B carries zeros there, and the golden file
  // would not cover them.
  d->HistoricoParaCredito = true;
  const std::string nome = Banespa(*d);
  // The digits run together: company 0012, establishment 01, then the date 04032026 as day, month
  // and year.
  EXPECT_EQ(nome, pasta_ + "/SantanderBanespa00120104032026.txt");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "SantanderBanespa240.golden", kCamposSantanderBanespa,
                 std::size(kCamposSantanderBanespa));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000300024");
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000050000");
}

TEST_F(LeiautesCredito, BanespaSemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no header-and-trailer file and no notice.
  auto d = Dados(33, "1");
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(Banespa(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesCredito, BanespaLotePorTipoDeConta) {
  struct Caso {
    // Account types 1, 2 and 3 write segments A and B for each payee, types 4 and 7 only A, so two
    // payees take 4 or 2 lines. Type 3 runs with service 12 and with service 0 to show that the
    // batch header stays the same.
    int tipoConta, identifServico;
    const char* estrutura;
    const char* servicoForma;  // batch header, positions 10-13
    const char* camara;        // segment A, positions 16-20
    bool nossoNumeroEmZeros;   // segment A, positions 135-154
    const char* trailerLote;   // positions 18-23
    const char* trailerArquivo;
  } casos[] = {
      {1, 12, "01333359", "3001", "00000", false, "000006", "000001000008"},
      {2, 12, "01333359", "3005", "00000", false, "000006", "000001000008"},
      // A salary to another bank: a salary batch (30), instruction 00, TED 018.
      {3, 12, "01333359", "3003", "00018", false, "000006", "000001000008"},
      {3, 0, "01333359", "3003", "00018", false, "000006", "000001000008"},
      {4, 12, "013359", "3001", "00000", false, "000004", "000001000006"},
      {7, 12, "013359", "3001", "00000", true, "000004", "000001000006"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipoConta) + "/" + std::to_string(c.identifServico));
    auto d = Dados(33, "1");
    d->IdentifServico = c.identifServico;
    Favorecido(*d, "F000001", c.tipoConta, 10);
    Favorecido(*d, "F000002", c.tipoConta, 20);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Banespa(*d)));
    EXPECT_EQ(Estrutura(l), c.estrutura);
    EXPECT_EQ(Campo(l[1], 10, 13), c.servicoForma);
    // Position 14 is the segment letter and position 15 a zero. Positions 16-17 hold the
    // instruction and 18-20 the clearing house, so "00018" is instruction 00 through house 018.
    EXPECT_EQ(Campo(l[2], 14, 20), std::string("A0") + c.camara);
    // Only account type 7 fills these twenty positions with zeros; for the other types they are
    // blank.
    EXPECT_EQ(Campo(l[2], 135, 154), std::string(20, c.nossoNumeroEmZeros ? '0' : ' '));
    // Both payees have the same account type, so there is one batch and its trailer is the last
    // line but one. The cents are 10.00 + 20.00 = 3000.
    EXPECT_EQ(Campo(l[l.size() - 2], 18, 41), std::string(c.trailerLote) + "000000000000003000");
    EXPECT_EQ(Campo(l.back(), 18, 29), c.trailerArquivo);
  }
}

TEST_F(LeiautesCredito, BanespaTodoLoteAbertoEFechado) {
  struct Caso {
    // Type 0 writes segment A only, so its batch has 3 records and a type 1 batch has 4. For 1, 0,
    // 1 the file has 1 + 4 + 3 + 4 + 1 = 13 records.
    std::vector<int> tipos;
    const char* estrutura;
    const char* trailerArquivo;
  } casos[] = {
      // A payee without account type first: its batch (segment A only) is
      // opened and closed too.
      {{0, 1}, "013513359", "000002000009"},
      {{1, 0, 1}, "0133513513359", "000003000013"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estrutura);
    auto d = Dados(33, "1");
    for (int tipo : c.tipos) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Banespa(*d)));
    EXPECT_EQ(Estrutura(l), c.estrutura);
    // Counts the batch headers and expects that number in every record of the batch, so numbers
    // must start at 1 and rise without gaps.
    int lote = 0;
    for (const std::string& linha : l) {
      if (linha[7] == '1') ++lote;
      if (linha[7] == '1' || linha[7] == '3' || linha[7] == '5') {
        EXPECT_EQ(Campo(linha, 4, 7), "000" + std::to_string(lote));
      }
    }
    EXPECT_EQ(Campo(l.back(), 18, 29), c.trailerArquivo);
  }
}

TEST_F(LeiautesCredito, BanespaHistoricoParaCredito) {
  TmoxOExportSantanderBanespa e;
  // With the option off the code is zeros whatever the origin. With it on, the calculation type
  // matters only for origin "C": 20 and 23 give 02029, 10 and 12 give 02041, 0 and 24 give 02007.
  // An unknown or empty origin gives zeros instead of an error.
  struct Caso {
    const char* origem;
    int tipoCalc;
    bool desejado;
    const char* historico;
  } casos[] = {
      {"F", 21, false, "00000"}, {"F", 0, true, "00087"},  {"F", 21, true, "00087"}, {"C", 20, true, "02029"},
      {"C", 23, true, "02029"},  {"C", 10, true, "02041"}, {"C", 12, true, "02041"}, {"C", 0, true, "02007"},
      {"C", 24, true, "02007"},  {"R", 21, true, "03239"}, {"X", 21, true, "00000"}, {"", 21, true, "00000"},
  };
  for (const Caso& c : casos) {
    // The method reads the type from the exporter and not from an argument, so it has to be set
    // before each call.
    e.CodigoTipoCalc = c.tipoCalc;
    EXPECT_EQ(e.GetHistoricoParaCredito(c.origem, c.desejado), c.historico)
        << c.origem << " " << c.tipoCalc << " " << c.desejado;
  }
  // In the file: off, every segment B carries zeros.
  auto d = DadosGolden(33, "1");
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Banespa(*d)));
  for (int k : {3, 5, 9}) EXPECT_EQ(Campo(l[static_cast<std::size_t>(k)], 226, 230), "00000") << k;
}

TEST_F(LeiautesCredito, BanespaValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(33, "1");
  Favorecido(*d, "F000001", 1, 10);
  Favorecido(*d, "F000002", 1, 10).NumeroConta = "1234567890123";
  // This must be exactly the name the exporter will choose. With another name the older file would
  // survive any run and the check below would prove nothing.
  const std::string anterior = pasta_ + "/SantanderBanespa00120104032026.txt";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  pl::TnAviso* aviso = nullptr;
  try {
    Banespa(*d, &aviso);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Leiaute Santander (Banespa) CNAB-240, Segmento A, posições 30 a 41 (NumeroConta), "
              "favorecido F000002: o valor \"1234567890123\" não cabe em 12 posições. Arquivo não gerado.");
  }
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
  EXPECT_TRUE(aviso->IsEmpty());
}

// ---------------------------------------------------------------- Cecred

TEST_F(LeiautesCredito, CecredArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden(85, "12345678");
  d->NomeBanco = "CECRED";
  // The first two payees reach code 30 by different ways, export type 1 with calculation type 1
  // and export type 4. Equal codes keep them in one batch, as the expected total of 300024 cents
  // needs.
  d->GetRegE(0).CodigoTipoCalc = 1;  // code 30
  d->GetRegE(1).TipoExportacao = 4;  // code 30, as the first payee's
  d->GetRegE(2).TipoExportacao = 2;  // code 53
  const std::string nome = Cecred(*d);
  // The name is "Cecred240" followed by company 0012 and establishment 0001, so the digits 2400012
  // are not one number.
  EXPECT_EQ(nome, pasta_ + "/Cecred2400012.0001");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "Cecred240.golden", kCamposCecred, std::size(kCamposCecred));
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000300024");
  EXPECT_EQ(Campo(l[10], 18, 41), "000004000000000000050000");
  // The service code is written over the payee's contract kind.
  EXPECT_EQ(d->GetRegE(2).TipoContr, 53);
}

TEST_F(LeiautesCredito, CecredSemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no header-and-trailer file and no notice.
  auto d = Dados(85, "1");
  pl::TnAviso* aviso = nullptr;
  EXPECT_EQ(Cecred(*d, &aviso), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(aviso->IsEmpty());
}

TEST_F(LeiautesCredito, CecredCodigoDeServico) {
  // Only export type 1 looks at the calculation type, in the cases here. A pair without a code
  // gives 0, which is not refused: CecredLotesPorEmpresaECodigoEmOrdemEstavel shows it written as
  // a batch of service "00".
  struct Caso {
    int tipoExportacao, tipoCalc, codigo;
  } casos[] = {{1, 1, 30},  {1, 8, 30},  {1, 7, 54},  {1, 10, 56}, {1, 12, 56},
               {1, 20, 51}, {1, 21, 51}, {1, 23, 51}, {1, 22, 0},  {1, 60, 0},
               {2, 7, 53},  {3, 1, 58},  {4, 60, 30}, {0, 1, 0},   {5, 1, 0}};
  for (const Caso& c : casos)
    EXPECT_EQ(TmoxOExportCecred240::CodigoServico(c.tipoExportacao, c.tipoCalc), c.codigo)
        << c.tipoExportacao << "/" << c.tipoCalc;
}

TEST_F(LeiautesCredito, CecredLotesPorEmpresaECodigoEmOrdemEstavel) {
  // Inserted: company 2 code 30, company 1 code 53, company 1 code 30 (two
  // payees), company 1 code 0 (calculation type 60).
  auto d = Dados(85, "1");
  for (int i = 1; i <= 5; ++i) {
    // All five share account type 1, so each batch break comes from the company or from the
    // service code.
    TRegE& r = Favorecido(*d, "F00000" + std::to_string(i), 1, 10);
    r.CodigoEmpresa = i == 1 ? 2 : 1;
    r.CodigoTipoCalc = 1;
  }
  d->GetRegE(1).TipoExportacao = 2;
  d->GetRegE(4).CodigoTipoCalc = 60;
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Cecred(*d)));
  // Four batches for five payees: 2 file records + 8 batch headers and trailers + 10 segments =
  // 20.
  EXPECT_EQ(Estrutura(l), "01335133335133513359");
  std::string ordem, servicos;
  for (const std::string& linha : l) {
    if (linha[7] == '1') servicos += Campo(linha, 10, 11) + " ";
    if (linha[7] == '3' && linha[13] == 'A') ordem += Campo(linha, 74, 80) + " ";
  }
  EXPECT_EQ(servicos, "00 30 53 30 ");
  // Sorted by company, then by code: company 1 with 0, 30 and 53, then company 2 with 30. F000003
  // stays before F000004 because equal payees keep the order in which they were added.
  EXPECT_EQ(ordem, "F000005 F000003 F000004 F000002 F000001 ");
  EXPECT_EQ(Campo(l.back(), 18, 29), "000004000020");
}

TEST_F(LeiautesCredito, CecredTipoDeContaAlternadoAbreLotes) {
  auto d = Dados(85, "1");
  // Company and service code are equal here, so the sort changes nothing. The account type is not
  // a sort key, and 1, 2, 1 gives three batches instead of two.
  for (int tipo : {1, 2, 1}) Favorecido(*d, "F00000" + std::to_string(d->TotalRegE() + 1), tipo, 10);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(Cecred(*d)));
  EXPECT_EQ(Estrutura(l), "01335133513359");
}

TEST_F(LeiautesCredito, CecredFinalidadeDoc) {
  struct Caso {
    int banco, tipoConta;
    const char* finalidade;
  } casos[] = {{1, 2, "11"}, {1, 1, "06"}, {1, 3, "06"}, {85, 2, "  "}, {85, 1, "  "}};
  for (const Caso& c : casos) {
    auto d = Dados(85, "1");
    Favorecido(*d, "F000001", c.tipoConta, 10, c.banco);
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Cecred(*d)));
    // The purpose at 218-219 is filled only for a payee of another bank: 11 for account type 2,
    // otherwise 06. For the bank's own accounts it is blank, while the seven digits after it stay
    // the same.
    EXPECT_EQ(Campo(l[2], 218, 226), std::string(c.finalidade) + "0000412") << c.banco << "/" << c.tipoConta;
  }
}

TEST_F(LeiautesCredito, CecredValorQueNaoCabeERecusadoSemDeixarArquivo) {
  auto d = Dados(85, "1");
  Favorecido(*d, "F000001", 1, 10);
  // Six digits for a field of five. The returned reference is used directly, which changes the
  // record already stored in d.
  Favorecido(*d, "F000002", 1, 10).NumeroAgencia = 123456;
  const std::string anterior = pasta_ + "/Cecred2400012.0001";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  pl::TnAviso* aviso = nullptr;
  try {
    Cecred(*d, &aviso);
    ADD_FAILURE() << "aceito";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Leiaute Cecred CNAB-240, Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002: o "
              "valor \"123456\" não cabe em 5 posições. Arquivo não gerado.");
  }
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
  EXPECT_TRUE(aviso->IsEmpty());
}

// ---------------------------------------------------------------- Caixa 150

std::unique_ptr<TArqSal> DadosCef150(const std::string& contrato, const std::string& razao) {
  // The Caixa layout needs three things more than the golden data: the Razao that selects the
  // version, the company's account type and the service description.
  auto d = DadosGolden(104, contrato);
  d->Razao = razao;
  d->TipoConta = 1;
  d->DescrTipoServ = "CREDITO SALARIO";
  return d;
}

TEST_F(LeiautesCredito, Cef150ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosCef150("123456789012", "05 SIDEC");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Cef(*d, &aviso);
  // The name carries the company only, without the establishment that the names of the other
  // layouts have.
  EXPECT_EQ(nome, pasta_ + "/CEF0012.rem");
  const std::string bytes = pl::LerArquivo(nome);
  ConferirGolden(bytes, "CEF150.golden", kCamposCEF150, std::size(kCamposCEF150), 150);
  const std::vector<std::string> l = Linhas(bytes);
  // This layout has no batches and one record per payee: header, three records E and the trailer.
  ASSERT_EQ(l.size(), 5u);
  // Sequences 000000, 000001 to 000003, 000004; five records.
  std::string sequencias;
  for (const std::string& linha : l) sequencias += Campo(linha, 144, 149) + " ";
  EXPECT_EQ(sequencias, "000000 000001 000002 000003 000004 ");
  // The sum of the cents written (100012 + 200012 + 50000), not the cents of
  // the summed amounts (350025).
  EXPECT_EQ(Campo(l[4], 1, 24), "Z00000500000000000350024");
  EXPECT_NE(aviso->ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

TEST_F(LeiautesCredito, Cef150VersaoPelaRazao) {
  // Razao must match exactly, capitals and single space included; otherwise version 04 is used.
  // The fallback is a mixture: the company's account is written without operation code, as for "04
  // NSGD", while the payees keep theirs, as for "04 SIDEC".
  struct Caso {
    const char* razao;
    const char* versao;        // record A, 80-81
    const char* contaEmpresa;  // record A, 103-113 (company account type 2)
    const char* contaTipo3;    // record E, 31-44, account type 3
    const char* contaTipo4;    // record E, 31-44, account type 4
  } casos[] = {
      {"04 SIDEC", "04", "00300098765", "000000111112  ", "037000222229  "},
      {"04 NSGD", "04", "00000098765", "000000111112  ", "000000222229  "},
      {"05 SIDEC", "05", "003 0098765", "000  000111112", "037  000222229"},
      {"05 NSGD", "05", "00000098765", "00000000111112", "00000000222229"},
      {"05 sidec", "04", "00000098765", "000000111112  ", "037000222229  "},
      {"", "04", "00000098765", "000000111112  ", "037000222229  "},
      {"04  SIDEC", "04", "00000098765", "000000111112  ", "037000222229  "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("\"") + c.razao + "\"");
    auto d = Dados(104, "123456789012");
    d->Razao = c.razao;
    // Company account type 2 gives operation 003 in the header, unlike CodigoOper(2), which gives
    // 013. The two mappings must not be merged.
    d->TipoConta = 2;
    Favorecido(*d, "F000001", 3, 10).DigitoConta = "2";
    TRegE& r = Favorecido(*d, "F000002", 4, 10);
    r.NumeroConta = "22222";
    r.DigitoConta = "9";
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Cef(*d)));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(Campo(l[0], 80, 81), c.versao);
    EXPECT_EQ(Campo(l[0], 103, 113), c.contaEmpresa);
    // Account 11111 with digit 2 under "04 SIDEC" is 000 + 00011111 + 2 and two blanks. Version 05
    // moves the blanks to just after the operation code, and "05 NSGD" fills all 14 positions with
    // account and digit.
    EXPECT_EQ(Campo(l[1], 31, 44), c.contaTipo3);
    EXPECT_EQ(Campo(l[2], 31, 44), c.contaTipo4);
    // The field keeps the code of the last payee, of type 4, even for the NSGD cases, where the
    // account is written without it.
    EXPECT_EQ(cef_->FCodigoOper, "037");
  }
  EXPECT_EQ(TmoxOExportCEF::CodigoOper(1) + TmoxOExportCEF::CodigoOper(2) + TmoxOExportCEF::CodigoOper(5) +
                TmoxOExportCEF::CodigoOper(0),
            "001013023000");
}

TEST_F(LeiautesCredito, Cef150ConvenioSemDozeCaracteres) {
  // One character less and one more than twelve. Only a contract of exactly twelve gets the form
  // with sequence numbers.
  for (const char* contrato : {"12345678901", "1234567890123"}) {
    SCOPED_TRACE(contrato);
    auto d = DadosCef150(contrato, "04 SIDEC");
    const std::vector<std::string> l = Linhas(pl::LerArquivo(Cef(*d)));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(Campo(l[0], 3, 22), pl::PreencherDireita(contrato, 20));
    // From position 99 the header is blank, so the company's account at 103-113 and the sequence
    // at 144-149 are both missing.
    EXPECT_EQ(Campo(l[0], 99, 150), std::string(52, ' '));
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(Campo(l[static_cast<std::size_t>(k)], 130, 150), std::string(20, ' ') + "2");
    // The total stands at 25-41 and zeros take 8-24, whereas with a contract of twelve characters
    // the total itself stands at 8-24.
    EXPECT_EQ(Campo(l[4], 1, 41), "Z000005" + std::string(17, '0') + "00000000000350024");
    EXPECT_EQ(Campo(l[4], 42, 150), std::string(109, ' '));
  }
}

// Unlike the 240-position layouts above, this one writes header and trailer without any payee and
// still reports the file. The trailer counts 2 records and a total of zero, and carries sequence
// 000001.
TEST_F(LeiautesCredito, Cef150SemFavorecidoAvisaMesmoAssim) {
  auto d = Dados(104, "123456789012");
  pl::TnAviso* aviso = nullptr;
  const std::string nome = Cef(*d, &aviso);
  const std::vector<std::string> l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[1], 1, 24), "Z000002" + std::string(17, '0'));
  EXPECT_EQ(Campo(l[1], 144, 149), "000001");
  const std::string texto = aviso->ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(LeiautesCredito, Cef150ValorQueNaoCabeERecusadoSemDeixarArquivo) {
  // The width is checked on the composed account, not on the number alone: 14 digits plus the
  // check digit make 15, and a 9-digit account under "04 SIDEC" makes 3 + 9 + 1 + 2 = 15, for 14
  // positions. The agency has four positions here, so 12345 is refused.
  struct Caso {
    const char* razao;
    const char* conta;
    int agencia;
    const char* trecho;
  } casos[] = {
      {"05 NSGD", "12345678901234", 1234,
       "Registro E, posições 31 a 44 (ContaFavorecido), favorecido F000002: o valor \"123456789012342\" "
       "não cabe em 14 posições."},
      {"04 SIDEC", "123456789", 1234,
       "Registro E, posições 31 a 44 (ContaFavorecido), favorecido F000002: o valor \"0001234567892  \" "},
      {"04 SIDEC", "11111", 12345,
       "Registro E, posições 27 a 30 (NumeroAgencia), favorecido F000002: o valor \"12345\" não cabe em 4 "
       "posições."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trecho);
    auto d = Dados(104, "123456789012");
    d->Razao = c.razao;
    Favorecido(*d, "F000001", 1, 10);
    // Account type 3 gives operation 000, the prefix seen in the expected message of the second
    // case.
    TRegE& r = Favorecido(*d, "F000002", 3, 10);
    r.NumeroConta = c.conta;
    r.DigitoConta = "2";
    r.NumeroAgencia = c.agencia;
    const std::string anterior = pasta_ + "/CEF0012.rem";
    pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
    pl::TnAviso* aviso = nullptr;
    try {
      Cef(*d, &aviso);
      ADD_FAILURE() << "aceito";
    } catch (const pl::Exception& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      EXPECT_EQ(msg.rfind("Leiaute CEF 150 posições", 0), 0u) << msg;
    }
    EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
    EXPECT_EQ(ArquivosNaPasta(), 1);
    EXPECT_TRUE(aviso->IsEmpty());
  }
}

}  // namespace

namespace {

TEST(LeiautesCreditoNomes, PastaComOuSemBarraECodigosComAoMenosQuatroDigitos) {
  // A final separator must not be doubled and backslashes become slashes, so all three spellings
  // give one name. Only the name is built, so the folder need not exist.
  for (const char* pasta : {"/tmp/remessas", "/tmp/remessas/", "\\tmp\\remessas\\"}) {
    TmoxOExportSantander s;
    s.PastaArq = pasta;
    s.CodigoEmpresa = 12345;
    s.CodigoEstab = 3;
    // Four digits are a minimum, filled with zeros: establishment 3 becomes 0003, while company
    // 12345 keeps its five digits.
    EXPECT_EQ(s.NomeArquivo(), "/tmp/remessas/SANTANDER12345.0003") << pasta;
  }
  // Banespa: the establishment in at least two digits.
  auto d = Dados(33, "1");
  // No clock is fixed in this test, so the date in the name comes from the DataGerac of the data
  // passed in.
  TmoxOExportSantanderBanespa b;
  b.PastaArq = "/tmp/remessas";
  b.CodigoEmpresa = 12;
  for (auto [estab, nome] : {std::pair{1, "SantanderBanespa00120104032026.txt"},
                             std::pair{123, "SantanderBanespa001212304032026.txt"}}) {
    b.CodigoEstab = estab;
    EXPECT_EQ(b.NomeArquivo(*d), std::string("/tmp/remessas/") + nome);
  }
}

TEST(LeiautesCreditoRegistro, BancosOito353E33) {
  // Banks 8 and 353 share one exporter. The cast gives null for another class, and the temporary
  // exporter lives until the end of the whole check, so the pointer is valid while it is tested.
  for (int banco : {8, 353})
    EXPECT_TRUE(dynamic_cast<TmoxOExportSantander*>(CriarExportadorSalario(banco, 1).get())) << banco;
  EXPECT_TRUE(dynamic_cast<TmoxOExportSantanderBanespa*>(CriarExportadorSalario(33, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportCecred240*>(CriarExportadorSalario(85, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportCEF*>(CriarExportadorSalario(104, 1).get()));
  TmoxOExportCEF c;
  c.PastaArq = "/tmp/remessas/";
  c.CodigoEmpresa = 12345;
  EXPECT_EQ(c.NomeArquivo(), "/tmp/remessas/CEF12345.rem");
}

}  // namespace
