// Itaú 240-position salary credit file with PIX credits.
#include "LeiautesItauPix240Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportItauPix.h"

namespace credito8 {
namespace {

class ItauPix240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(const TArqSal& d, int formaLancamento = 2) {
    e_ = std::make_unique<TmoxOExportItauPix>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->FormaLancamento = formaLancamento;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(const TArqSal& d, int formaLancamento = 2) {
    const std::string nome = Gerar(d, formaLancamento);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  // Batch header codes and the sequences of the segments A, as "lote:forma" and
  // "lote/sequencia" texts.
  static std::string Lotes(const std::vector<std::string>& l) {
    std::string r;
    for (const std::string& x : l) {
      if (x[7] == '1') r += Campo(x, 4, 7) + ":" + Campo(x, 12, 13) + " ";
      if (x[7] == '3' && x[13] == 'A') r += Campo(x, 44, 50) + " ";
    }
    return r;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(341);
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.TipoPix = 1;
    a.TipoChavePix = "01";
    a.ChavePix = "(11) 99999-8888";
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    c.TipoPix = 2;
    c.TipoChavePix = "02";
    c.ChavePix = "11122233344";
    TRegE& b = Favorecido(*d, "F000456", 2, 2000.125);
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    b.TipoPix = 1;
    b.TipoChavePix = "03";
    b.ChavePix = "maria@exemplo.com.br";
    return d;
  }
  std::unique_ptr<TmoxOExportItauPix> e_;
};

// Itaú's note 9 read from the file: in each batch the payments (segments A,
// J, N) are numbered 1, 2, ... and their complements (B, C, D, E, F, W, Z)
// carry the number of the payment they complete; the batch trailer counts
// every record of the batch, its header and trailer included.
void ConferirNota9(const std::vector<std::string>& l) {
  int pagamento = 0, registros = 0;
  for (const std::string& x : l) {
    if (x.size() < 23) continue;
    const char tipo = x[7];
    if (tipo == '1') pagamento = 0, registros = 1;
    if (tipo != '3' && tipo != '5') continue;
    ++registros;
    if (tipo == '5') {
      EXPECT_EQ(std::stoi(x.substr(17, 6)), registros) << x;
      continue;
    }
    const char segmento = x[13];
    if (std::string("AJN").find(segmento) != std::string::npos)
      ++pagamento;
    else
      EXPECT_NE(std::string("BCDEFWZ").find(segmento), std::string::npos) << x;
    EXPECT_EQ(std::stoi(x.substr(8, 5)), pagamento) << x;
  }
}

TEST_F(ItauPix240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/ITAU0503.txt");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("ItauPix240.golden"));
  ConferirForma(bytes, 240);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  ConferirCampos(l, kCamposItauPix240, std::size(kCamposItauPix240));
  ConferirNota9(l);
  const std::string avisos = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(avisos.find("Arquivo gerado com sucesso"), std::string::npos);
  EXPECT_NE(avisos.find(nome), std::string::npos);
}

// Every payee goes into the batch of its own form code, the batches in the
// order their codes first appear (a payee never lands in another code's batch).
TEST_F(ItauPix240, LotesPorFormaDeLancamento) {
  struct Caso {
    int forma;
    std::vector<std::pair<int, int>> favorecidos;  // account type, PIX type
    const char* esperado;
  } casos[] = {
      // Every credit goes through the PIX clearing house (009): by account
      // data, whatever the account type, it is a PIX transfer ("45").
      {1, {{1, 0}, {2, 0}, {1, 0}}, "0001:45 FAVOREC FAVOREC FAVOREC "},
      {1, {{4, 1}}, "0001:45 FAVOREC "},
      {1, {{3, 2}, {0, 1}}, "0001:45 FAVOREC FAVOREC "},
      {2, {{1, 1}, {1, 2}}, "0001:45 FAVOREC 0002:46 FAVOREC "},
      // Neither PIX type: a transfer by account data, wherever it stands.
      {2, {{1, 2}, {2, 0}, {1, 2}}, "0001:46 FAVOREC FAVOREC 0002:45 FAVOREC "},
      {2, {{3, 0}}, "0001:45 FAVOREC "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    for (auto [tipoConta, tipoPix] : c.favorecidos) {
      Favorecidos(*d, {tipoConta});
      d->GetRegE(d->TotalRegE() - 1).TipoPix = tipoPix;
    }
    const auto l = Arquivo(*d, c.forma);
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(Lotes(l), c.esperado);
    EXPECT_EQ(Campo(l[1], 10, 11), "20");
  }
  // PIX types 1, 2, 1: the third payee follows the first in batch "45";
  // each payment of a batch is numbered, its segment B with its A's number
  // (Itaú's note 9): the second payment's A and B are both 2.
  auto d = Dados(341);
  Favorecidos(*d, {1, 1, 1});
  d->GetRegE(0).TipoPix = 1;
  d->GetRegE(1).TipoPix = 2;
  d->GetRegE(2).TipoPix = 1;
  const auto l = Arquivo(*d, 2);
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(Campo(l[2], 9, 14) + Campo(l[3], 9, 14), "00001A00001B");
  EXPECT_EQ(Campo(l[4], 9, 14) + Campo(l[4], 44, 53), "00002AFAVORECIDO");
  EXPECT_EQ(Campo(l[4], 54, 60), " F00000");
  EXPECT_EQ(Campo(l[5], 9, 14), "00002B");
  EXPECT_EQ(Campo(l[8], 9, 14) + Campo(l[9], 9, 14), "00001A00001B");
  EXPECT_EQ(Campo(l[6], 4, 41), "00015         000006000000000000002000");
  EXPECT_EQ(Campo(l[10], 4, 41), "00025         000004000000000000001000");
  EXPECT_EQ(Campo(l[11], 18, 29), "000002000012");
  ConferirNota9(l);
}

TEST_F(ItauPix240, TipoEChaveDoSegmentoB) {
  struct Caso {
    int tipoPix;
    const char* tipoChave;
    const char* chave;
    const char* tipoEsperado;   // 15-16
    const char* chaveEsperada;  // 128-227, trimmed
  } casos[] = {
      {1, "01", "(11) 99999-8888", "01", "+11999998888"},
      {1, "1", "(11) 99999-8888", "01", "(11) 99999-8888"},  // only the text "01" is a telephone
      {1, "02", "123.456.789-09", "02", "123.456.789-09"},
      {1, "3", "maria@exemplo.com.br", "03", "maria@exemplo.com.br"},
      {1, "5", "123e4567-e89b", "04", "123e4567-e89b"},
      // No key the gathering could check: paid by account data, key type blank, no key.
      {1, "4", "abc", "  ", ""},
      {1, "X", "abc", "  ", ""},
      {1, "9", "abc", "  ", ""},
      {1, "01", "", "  ", ""},
      {1, "01", "   ", "  ", ""},
      {0, "02", "123", "  ", ""},
      {2, "01", "(11) 99999-8888", "01", ""},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    TRegE& r = Favorecido(*d, "F000001", 1, 10);
    r.TipoPix = c.tipoPix;
    r.TipoChavePix = c.tipoChave;
    r.ChavePix = c.chave;
    const auto l = Arquivo(*d);
    SCOPED_TRACE(std::string(c.tipoChave) + " " + c.chave);
    EXPECT_EQ(Campo(l[3], 1, 3) + Campo(l[3], 14, 18), std::string("341B") + c.tipoEsperado + " 1");
    EXPECT_EQ(pl::TrimRight(Campo(l[3], 128, 227)), c.chaveEsperada);
    EXPECT_EQ(Campo(l[3], 228, 240), std::string(13, ' '));
  }
}

TEST_F(ItauPix240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(341);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
}

TEST_F(ItauPix240, TotaisDosCentavosGravadosEChaveLongaRecusada) {
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 0.125).TipoPix = 1;
  Favorecido(*d, "F000002", 1, 0.125).TipoPix = 1;
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[2], 120, 134), "000000000000012");
  EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000000024");

  const std::string anterior = pasta_ + "/ITAU0503.txt";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  TRegE& r = Favorecido(*d, "F000003", 1, 10);
  r.TipoPix = 1;
  r.TipoChavePix = "03";
  r.ChavePix = std::string(101, 'a');
  const std::string msg = MensagemDe([&] { Gerar(*d); });
  EXPECT_NE(msg.find("Segmento B, posições 128 a 227 (ChavePix), favorecido F000003"), std::string::npos)
      << msg;
  EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(ItauPix240, EscolhidoPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(341, 30341), "TmoxOExportItauPix");
  EXPECT_NE(dynamic_cast<TmoxOExportItauPix*>(CriarExportadorSalario(341, 30341).get()), nullptr);
}

}  // namespace
}  // namespace credito8
