// Bradesco PagFor 500-position payment file of salary credits.
#include "LeiautesPagFor500Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportBradescoPagFor500.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

namespace credito8 {
namespace {

class PagFor500 : public LeiautesCredito8 {
 protected:
  void SetUp() override {
    LeiautesCredito8::SetUp();
    pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  }
  TmoxOExportBradescoPagFor500& Exportador(int nsa = 100) {
    e_ = std::make_unique<TmoxOExportBradescoPagFor500>();
    e_->PastaArq = pasta_;
    e_->NSA = nsa;
    e_->CodigoTipoCalc = 20;
    e_->DataGerac = pl::EncodeDate(2026, 3, 5);
    e_->DataPgto = pl::EncodeDate(2026, 3, 6);
    return *e_;
  }
  std::vector<std::string> Arquivo(const TArqSal& d, int nsa = 100) {
    return Linhas(pl::LerArquivo(Exportador(nsa).GravarArquivo(d)));
  }
  static std::unique_ptr<TArqSal> DadosPagFor() {
    auto d = Dados(237);
    d->NumeroContrato = "12345678901";
    d->CodigoInstrucao = "5";
    return d;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = DadosPagFor();
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.Logradouro = "RUA";
    a.Endereco = "DAS PALMEIRAS";
    a.NumeroEnder = "25";
    a.ComplEnder = "APTO 3";
    a.NomeMunic = "SAO PAULO";
    TRegE& b = Favorecido(*d, "F000456", 2, 2000.125);
    b.Origem = "F";
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.DigitoAgencia = "";
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    b.Logradouro = "AV";
    b.Endereco = "BRASIL";
    b.CEP = "04000000";
    TRegE& c = Favorecido(*d, "P000123", 3, 500.00);
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.DigitoAgencia = "X";
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    c.SiglaEstado = "";
    return d;
  }
  std::unique_ptr<TmoxOExportBradescoPagFor500> e_;
};

TEST_F(PagFor500, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Exportador().GravarArquivo(*d);
  EXPECT_EQ(nome, pasta_ + "/PP0503.REM");  // test mode: no sequence in the name
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("BradescoPagFor500.golden"));
  ConferirForma(bytes, 500);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 5u);
  ConferirCampos(l, kCamposPagFor500, std::size(kCamposPagFor500));
  EXPECT_EQ(e_->NSA, 102);
  EXPECT_EQ(Campo(l[4], 8, 24), "00000000000350024");  // 100012 + 200012 + 50000 written
}

TEST_F(PagFor500, NumeracaoDoNsaENomeForaDoModoTeste) {
  pl::SetModoTeste(false);
  auto d = DadosPagFor();
  Favorecidos(*d, {1, 1, 1});
  const std::string nome = Exportador(100).GravarArquivo(*d);
  EXPECT_EQ(nome, pasta_ + "/PP050307.REM");
  const auto l = Linhas(pl::LerArquivo(nome));
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(Campo(l[0], 87, 92), "102030");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(k)], 122, 135), "00000000000" + std::to_string(99 + k));
    EXPECT_EQ(Campo(l[static_cast<std::size_t>(k)], 495, 500), "00000" + std::to_string(k + 1));
  }
  EXPECT_EQ(Campo(l[4], 2, 7) + Campo(l[4], 495, 500), "000005000005");
  EXPECT_EQ(e_->NSA, 102);
}

TEST_F(PagFor500, SemFavorecidoMantemNsaEAvisaSempre) {
  pl::SetEhCalcAutoFolha(true);
  auto d = DadosPagFor();
  const auto l = Arquivo(*d, 100);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(Campo(l[1], 1, 24), "900000200000000000000000");
  EXPECT_EQ(e_->NSA, 100);
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(pasta_ + "/PP0503.REM"), std::string::npos) << texto;
}

TEST_F(PagFor500, CreditoSomadoNoPrimeiroRegistroComOTipoDePagamentoDele) {
  auto d = DadosPagFor();
  Favorecido(*d, "F000001", 1, 1000.00);                     // monthly payroll
  Favorecido(*d, "P000001", 1, 200.00);                      // beneficiary of the same contract
  Favorecido(*d, "F000001", 1, 500.00).Origem = "F";         // vacation pay, same date
  Favorecido(*d, "F000001", 1, 70.00).DataPgto += 1;         // another date
  const auto l = Arquivo(*d, 10);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(Campo(l[1], 195, 204) + Campo(l[1], 473, 477), "000015000001722");
  EXPECT_EQ(Campo(l[2], 195, 204) + Campo(l[2], 473, 477), "000002000001646");
  EXPECT_EQ(Campo(l[3], 195, 204) + Campo(l[3], 122, 135), "000000700000000000000012");
  EXPECT_EQ(Campo(l[4], 2, 24), "00000500000000000177000");
  EXPECT_EQ(e_->NSA, 12);
}

TEST_F(PagFor500, TipoDePagamentoEnderecoECpf) {
  struct Caso {
    const char* tipoOrigem;
    int tipoCalc;
    const char* codigo;
  } casos[] = {{"FC", 20, "01722"}, {"FC", 21, "01360"}, {"FC", 23, "01360"}, {"FC", 7, "01363"},
               {"FC", 11, "00298"}, {"PX", 20, "01646"}, {"FF", 20, "01361"}, {"FR", 20, "01654"},
               {"TX", 20, "00298"}};
  for (const Caso& c : casos) {
    Exportador().CodigoTipoCalc = c.tipoCalc;
    EXPECT_EQ(e_->PegarTipoPagamento(c.tipoOrigem), c.codigo) << c.tipoOrigem << " " << c.tipoCalc;
  }
  EXPECT_NE(MensagemDe([&] { e_->PegarTipoPagamento("FX"); }).find("tipo de pagamento não previsto"),
            std::string::npos);

  TRegE r;
  r.Logradouro = "RUA";
  r.Endereco = "A";
  r.NumeroEnder = "10";
  r.SiglaEstado = "SP";
  r.ComplEnder = "  ";
  EXPECT_EQ(TmoxOExportBradescoPagFor500::TextoEndereco(r), "RUA A 10 SP ");
  r.ComplEnder = "FUNDOS";
  r.NomeMunic = "SANTOS";
  EXPECT_EQ(TmoxOExportBradescoPagFor500::TextoEndereco(r), "RUA A 10 FUNDOS, SANTOS-SP ");

  auto d = DadosPagFor();
  Favorecido(*d, "F000001", 1, 10).CpfFunc = 123456789;
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[1], 3, 17), "001234567000089");
}

TEST_F(PagFor500, TipoDeContaDoFavorecido) {
  struct Caso {
    int tipo;
    const char* esperado;  // 264-265 + 479
  } casos[] = {{1, "011"}, {2, "012"}, {3, "030"}, {4, "011"}, {5, "051"}};
  for (const Caso& c : casos) {
    auto d = DadosPagFor();
    Favorecido(*d, "F000001", c.tipo, 10);
    const auto l = Arquivo(*d);
    EXPECT_EQ(Campo(l[1], 264, 265) + Campo(l[1], 479, 479), c.esperado) << c.tipo;
  }
}

TEST_F(PagFor500, FalhaNoSegundoFavorecidoNaoDeixaArquivoNemMudaONsa) {
  const std::string anterior = pasta_ + "/PP0503.REM";
  pl::GravarConteudoEmArquivo(anterior, "remessa anterior");
  struct Caso {
    void (*mudar)(TRegE&);
    const char* trecho;
  } casos[] = {
      {[](TRegE& r) { r.NumeroConta = "12345678901234"; }, "Detalhe, posições 105 a 117 (NumeroConta), favorecido F000002"},
      {[](TRegE& r) { r.CpfFunc = 123456789012; }, "Detalhe, posições 3 a 17 (Cpf), favorecido F000002"},
      {[](TRegE& r) { r.CEP = "123456789"; }, "Detalhe, posições 88 a 95 (CEP), favorecido F000002"},
  };
  for (const Caso& c : casos) {
    auto d = DadosPagFor();
    Favorecido(*d, "F000001", 1, 10);
    c.mudar(Favorecido(*d, "F000002", 1, 10));
    TmoxOExportBradescoPagFor500& e = Exportador(100);
    const std::string msg = MensagemDe([&] { e.GravarArquivo(*d); });
    EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
    EXPECT_EQ(e.NSA, 100);
    EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());
    EXPECT_EQ(pl::LerArquivo(anterior), "remessa anterior");
    EXPECT_EQ(ArquivosNaPasta(), 1);
  }
  // An instruction code wider than its two positions is refused too.
  auto d = DadosPagFor();
  d->CodigoInstrucao = "1707";
  Favorecido(*d, "F000001", 1, 10);
  EXPECT_NE(MensagemDe([&] { Exportador().GravarArquivo(*d); }).find("(CodigoInstrucao)"), std::string::npos);
}

TEST_F(PagFor500, OrdemDoGeradorEEscolhaPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(237, 30237), "TmoxOExportBradescoPagFor500");
  EXPECT_NE(dynamic_cast<TmoxOExportBradescoPagFor500*>(CriarExportadorSalario(237, 30237).get()), nullptr);
}

}  // namespace
}  // namespace credito8
