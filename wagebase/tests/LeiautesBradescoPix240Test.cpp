// Bradesco 240-position salary credit file with PIX credits.
#include "LeiautesBradescoPix240Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBradescoPIX240.h"

namespace credito8 {
namespace {

class BradescoPix240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(const TArqSal& d, int formaLancamento = 2) {
    e_ = std::make_unique<TmoxOExportBradescoPIX240>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->CodigoEstab = 1;
    e_->FormaLancamento = formaLancamento;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(const TArqSal& d, int formaLancamento = 2) {
    const std::string nome = Gerar(d, formaLancamento);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(237);
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.TipoPix = 1;
    a.TipoChavePix = "01";
    a.ChavePix = "12345678909";
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBenef = 1;
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.DigitoAgencia = "X";
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    c.TipoPix = 2;
    c.TipoChavePix = "02";
    c.ChavePixQRCODE = "00020126580014BR.GOV.BCB.PIX0136123e4567";
    TRegE& b = Favorecido(*d, "F000456", 2, 2000.125);
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.DigitoAgencia = "";
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    b.TipoPix = 1;
    b.TipoChavePix = "03";
    b.ChavePix = "+5511999998888";
    return d;
  }
  std::unique_ptr<TmoxOExportBradescoPIX240> e_;
};

TEST_F(BradescoPix240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/Bradesco0012.0017.REM");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("BradescoPix240.golden"));
  ConferirForma(bytes, 240);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  ConferirCampos(l, kCamposBradescoPix240, std::size(kCamposBradescoPix240));
  EXPECT_EQ(Campo(l[6], 24, 41), "000000000000150012");
}

TEST_F(BradescoPix240, NovoLoteACadaMudancaDeTipoDeConta) {
  auto d = Dados(237);
  Favorecidos(*d, {1, 1, 2, 1});
  auto l = Arquivo(*d, 1);
  ASSERT_EQ(l.size(), 16u);
  // Every credit goes through the PIX clearing house: the batches of the
  // account types are all of PIX transfers by account data ("45").
  EXPECT_EQ(Campo(l[1], 4, 13), "00011C3045");
  EXPECT_EQ(Campo(l[5], 9, 13), "00004");
  EXPECT_EQ(Campo(l[6], 18, 23), "000006");
  EXPECT_EQ(Campo(l[7], 4, 13), "00021C3045");
  EXPECT_EQ(Campo(l[11], 4, 13), "00031C3045");
  EXPECT_EQ(Campo(l[15], 18, 29), "000003000016");
}

TEST_F(BradescoPix240, FormaDoLoteVemDoPrimeiroFavorecido) {
  struct Caso {
    int forma, tipoConta, tipoPix;
    const char* esperado;
  } casos[] = {{2, 1, 1, "45"}, {2, 1, 2, "46"}, {2, 3, 0, "45"}, {2, 2, 0, "45"},
               {1, 1, 1, "45"}, {1, 3, 2, "45"}, {1, 4, 0, "45"}, {1, 0, 0, "45"}};
  for (const Caso& c : casos) {
    auto d = Dados(237);
    Favorecido(*d, "F000001", c.tipoConta, 10).TipoPix = c.tipoPix;
    Favorecido(*d, "F000002", c.tipoConta, 10).TipoPix = c.tipoPix == 1 ? 2 : 1;  // stays in the batch
    const auto l = Arquivo(*d, c.forma);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(Campo(l[1], 12, 13), c.esperado) << c.forma << " " << c.tipoConta << " " << c.tipoPix;
    // A PIX credit is no DOC: no DOC purpose, for the first payee as for the
    // others (it once read "06" for the first of a batch of account type 3).
    EXPECT_EQ(Campo(l[2], 218, 219), "  ");
    ASSERT_EQ(l[4][13], 'A');
    EXPECT_EQ(Campo(l[4], 218, 219), "  ");
  }
}

TEST_F(BradescoPix240, CreditoSomadoNoPrimeiroRegistroDaChave) {
  auto d = Dados(237);
  Favorecido(*d, "F000001", 1, 1000.00);
  Favorecido(*d, "F000002", 1, 10.00);
  Favorecido(*d, "F000001", 1, 500.00).NumeroConta = "99999";  // the account is not in the key
  Favorecido(*d, "P000001", 1, 300.00);
  auto l = Arquivo(*d);
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(Campo(l[2], 84, 93) + Campo(l[2], 120, 134), "0000000001000000000150000");
  EXPECT_EQ(Campo(l[4], 84, 93) + Campo(l[4], 120, 134), "0000000002000000000001000");
  EXPECT_EQ(Campo(l[6], 74, 74) + Campo(l[6], 120, 134), "P000000000030000");
  EXPECT_EQ(Campo(l[8], 18, 41), "000008000000000000181000");
  EXPECT_EQ(Campo(l[9], 18, 29), "000001000010");

  // A merged record of another account type opens no batch of its own.
  auto d2 = Dados(237);
  Favorecido(*d2, "F000001", 1, 1000.00);
  Favorecido(*d2, "F000001", 2, 500.00);
  l = Arquivo(*d2);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Campo(l[4], 18, 41), "000004000000000000150000");
}

TEST_F(BradescoPix240, ChavesDoSegmentoB) {
  // The stored key type in the initiation form of segment B 15-17 (01
  // phone, 02 e-mail, 03 CPF/CNPJ, 04 random key, 05 account data): a key
  // is written at 128-226; a payee paid by account data has none there and
  // the destination ISPB at 233-240 (its bank's, 60701190).
  struct Caso {
    int tipoPix;
    const char* tipoChave;
    const char* chave;  // stored key
    const char* forma;  // 015-017
    const char* qr;     // 033-062
    const char* chave128;  // 128-140
    const char* ispb;      // 233-240
  } casos[] = {
      {1, "01", "12345678909", "01 ", "", "12345678909  ", "        "},
      {1, "02", "a@b.com.br", "02 ", "", "a@b.com.br   ", "        "},
      {1, "3", "12345678909", "03 ", "", "12345678909  ", "        "},  // stored "3", not "3  "
      {1, "03", "12345678909", "03 ", "", "12345678909  ", "        "},
      {1, "5", "123e4567-e89b", "04 ", "", "123e4567-e89b", "        "},
      {1, "4", "12345678909", "05 ", "", "             ", "60701190"},
      {1, "01", "", "05 ", "", "             ", "60701190"},  // no key: account data
      {1, "9", "12345678909", "05 ", "", "             ", "60701190"},
      {2, "01", "12345678909", "01 ", "QRCODE-TEXTO", "             ", "        "},
      {2, "04", "12345678909", "05 ", "", "             ", "60701190"},
      {0, "01", "12345678909", "05 ", "", "             ", "60701190"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(237);
    TRegE& r = Favorecido(*d, "F000001", 1, 10);
    r.TipoPix = c.tipoPix;
    r.TipoChavePix = c.tipoChave;
    r.ChavePix = c.chave;
    r.ChavePixQRCODE = "QRCODE-TEXTO";
    const auto l = Arquivo(*d);
    SCOPED_TRACE(std::to_string(c.tipoPix) + " " + c.tipoChave + " " + c.chave);
    EXPECT_EQ(Campo(l[3], 15, 17), c.forma);
    EXPECT_EQ(pl::Trim(Campo(l[3], 33, 62)), c.qr);
    EXPECT_EQ(Campo(l[3], 128, 140), c.chave128);
    EXPECT_EQ(Campo(l[3], 141, 226), std::string(86, ' '));
    EXPECT_EQ(Campo(l[3], 227, 232), "      ");
    EXPECT_EQ(Campo(l[3], 233, 240), c.ispb);
  }
}

TEST_F(BradescoPix240, InscricaoDoSocioNoModo089) {
  auto d = Dados(237);
  d->Razao = "089";
  d->TipoInscr = 3;
  Favorecido(*d, "F000001", 1, 10);
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[0], 18, 32), "100098765432100");
  EXPECT_EQ(Campo(l[1], 18, 32), "100098765432100");
  d->Razao = "";
  l = Arquivo(*d);
  EXPECT_EQ(Campo(l[0], 18, 32), "312345678000195");
  EXPECT_EQ(Campo(l[0], 164, 174) + Campo(l[1], 223, 224), "08901600Pix01");
}

TEST_F(BradescoPix240, SemFavorecidoArredondamentoEFalha) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(237);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
  std::vector<std::string> l;

  Favorecido(*d, "F000001", 1, 0.125);
  Favorecido(*d, "F000002", 1, 0.125);
  l = Arquivo(*d);
  EXPECT_EQ(Campo(l[6], 24, 41), "000000000000000024");
  EXPECT_NE(e_->GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);

  const std::string anterior = pasta_ + "/Bradesco0012.0017.REM";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  TRegE& r = Favorecido(*d, "F000003", 1, 10);
  r.TipoPix = 1;
  r.TipoChavePix = "01";
  r.ChavePix = std::string(100, '9');
  const std::string msg = MensagemDe([&] { Gerar(*d); });
  EXPECT_NE(msg.find("Segmento B, posições 128 a 226 (ChavePix), favorecido F000003"), std::string::npos) << msg;
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(BradescoPix240, EscolhidoPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(237, 60237), "TmoxOExportBradescoPIX240");
  EXPECT_NE(dynamic_cast<TmoxOExportBradescoPIX240*>(CriarExportadorSalario(237, 60237).get()), nullptr);
}

}  // namespace
}  // namespace credito8
