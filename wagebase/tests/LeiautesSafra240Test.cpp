// Banco Safra 240-position salary credit file, its version 046 and Banco
// Original's file, on one frame.
#include "LeiautesOriginal240Campos.h"
#include "LeiautesSafra240Campos.h"
#include "LeiautesSafra240v046Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportSafra240.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"

namespace credito8 {
namespace {

class Safra240 : public LeiautesCredito8 {
 protected:
  static TnEnderecoSafra240 Estab() {
    TnEnderecoSafra240 e;
    e.DescrTipoLograd = "AVENIDA";
    e.Endereco = "PAULISTA";
    e.Numero = "1000";
    e.Complemento = "CONJ 5";
    e.Bairro = "BELA VISTA";
    e.Cep = "01.310-100";
    e.NomeMunic = "SÃO PAULO";
    e.SiglaEstado = "SP";
    return e;
  }
  std::string Gerar(TmoxOExportSafra240& e, const TArqSal& d) {
    e.PastaArq = pasta_;
    e.CodigoEmpresa = 12;
    e.CodigoEstab = 1;
    return e.GravarArquivo(d, Estab());
  }
  std::vector<std::string> Arquivo(TmoxOExportSafra240& e, const TArqSal& d) {
    const std::string nome = Gerar(e, d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  // Batch header keys ("numero:servico/chave historico") and the records of each batch.
  static std::string Lotes(const std::vector<std::string>& l) {
    std::string r;
    for (const std::string& x : l) {
      if (x[7] == '1') r += Campo(x, 4, 7) + ":" + Campo(x, 10, 13) + pl::TrimRight(Campo(x, 33, 52));
      if (x[7] == '3') r += " " + Campo(x, 9, 14);
      if (x[7] == '5') r += " " + Campo(x, 18, 23) + " | ";
    }
    return r;
  }
  static std::unique_ptr<TArqSal> DadosGolden(int banco) {
    auto d = Dados(banco);
    d->ValorTransfEletronica = 4999.99;
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.CodigoTipoCalc = 1;
    a.Logradouro = "RUA";
    a.Endereco = "DAS FLORES";
    a.NumeroEnder = "12";
    a.ComplEnder = "APTO 3";
    a.Bairro = "CENTRO";
    a.NomeMunic = "CURITIBA";
    TRegE& b = Favorecido(*d, "P000123", 3, 5000.00);
    b.CodigoBenef = 1;
    b.CodigoTipoCalc = 8;
    b.CodigoBanco = 1;
    b.NumeroAgencia = 555;
    b.DigitoAgencia = "X";
    b.NumeroConta = "333333";
    b.DigitoConta = "9";
    b.Nome = "ANA SOUZA";
    b.CpfFunc = 11122233344;
    TRegE& c = Favorecido(*d, "F000456", 3, 100.00);
    c.CodigoTipoCalc = 8;
    c.CodigoBanco = 237;
    c.NumeroAgencia = 4321;
    c.DigitoAgencia = "";
    c.NumeroConta = "22222";
    c.DigitoConta = "";
    c.Nome = "MARIA OLIVEIRA";
    c.CpfFunc = 98765432100;
    return d;
  }
};

TEST_F(Safra240, ArquivosIguaisAosGoldenByteAByteECampoACampo) {
  struct Caso {
    int banco;
    std::unique_ptr<TmoxOExportSafra240> e;
    const char* golden;
    const char* nome;
    const CampoEsperado* campos;
    std::size_t total;
  } casos[] = {
      {422, std::make_unique<TmoxOExportSafra240>(), "Safra240.golden", "CONV123053.REM", kCamposSafra240,
       std::size(kCamposSafra240)},
      {422, std::make_unique<TmoxOExportSafra240v046>(), "Safra240v046.golden", "CONV123053.REM",
       kCamposSafra240v046, std::size(kCamposSafra240v046)},
      {212, std::make_unique<TmoxOExportOriginal240>(), "Original240.golden", "CONV123053.TXT",
       kCamposOriginal240, std::size(kCamposOriginal240)},
  };
  for (Caso& c : casos) {
    SCOPED_TRACE(c.golden);
    auto d = DadosGolden(c.banco);
    const std::string nome = Gerar(*c.e, *d);
    EXPECT_EQ(nome, pasta_ + "/" + c.nome);
    const std::string bytes = pl::LerArquivo(nome);
    EXPECT_EQ(bytes, Golden(c.golden));
    ConferirForma(bytes, 240);
    const std::vector<std::string> l = Linhas(bytes);
    ASSERT_EQ(l.size(), 12u);
    ConferirCampos(l, c.campos, c.total);
    EXPECT_NE(c.e->GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
    fs::remove(nome);
  }
}

TEST_F(Safra240, LotesPorMudancaDeChave) {
  auto d = Dados(422);
  Favorecidos(*d, {1, 1, 3, 1, 2, 4});
  d->GetRegE(4).ChaveFavorecido = "T000005";
  TmoxOExportSafra240 e;
  auto l = Arquivo(e, *d);
  EXPECT_EQ(Lotes(l),
            "0001:3001 00001A 00002B 00003A 00004B 000006 | 0002:3003 00001A 00002B 000004 | "
            "0003:3001 00001A 00002B 000004 | 0004:2000 00001A 00002B 00003A 00004B 000006 | ");
  EXPECT_EQ(Campo(l.back(), 18, 35), "000004000022000000");

  // Original: key (account type 4 of its own) and history code.
  auto o = Dados(212);
  Favorecidos(*o, {1, 1, 1, 4, 2, 5});
  const int tipos[] = {1, 1, 50, 1, 7, 7};
  for (int i = 0; i < 6; ++i) o->GetRegE(i).CodigoTipoCalc = tipos[i];
  o->GetRegE(1).TipoExportacao = 2;  // PS02 whatever its type
  TmoxOExportOriginal240 org;
  l = Arquivo(org, *o);
  EXPECT_EQ(Lotes(l),
            "0001:3001PS01 00001A 00001B 000004 | 0002:3001PS02 00001A 00001B 00002A 00002B 000006 | "
            "0003:3004PS01 00001A 00001B 000004 | 0004:3000PS01 00001A 00001B 00002A 00002B 000006 | ");
  EXPECT_EQ(Campo(l.back(), 18, 35), "000004000022      ");
}

TEST_F(Safra240, CamaraPelaOperacaoDocTed) {
  struct Caso {
    int tipoConta;
    double limite, valor;
    const char* esperado;
  } casos[] = {
      {3, 100, 100, "018"}, {3, 100, 99.99, "700"}, {3, 0, 1000000, "700"},
      {1, 100, 500, "000"}, {2, 1, 5, "000"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(422);
    d->ValorTransfEletronica = c.limite;
    // The threshold decides only while DOC existed (up to 29/02/2024).
    Favorecido(*d, "F000001", c.tipoConta, c.valor).DataPgto = pl::EncodeDate(2024, 2, 29);
    TmoxOExportSafra240 e;
    EXPECT_EQ(Campo(Arquivo(e, *d)[2], 18, 20), c.esperado)
        << c.tipoConta << " " << c.limite << " " << c.valor;
  }
  auto d = Dados(422);
  d->ValorTransfEletronica = 10;
  EXPECT_EQ(ObterOperacaoDocTed(*d, 0, 0, pl::EncodeDate(2024, 2, 1)), TnOperacaoDocTed::Nenhuma);
  EXPECT_EQ(MensagemDe([&] { ObterOperacaoDocTed(*d, 10, 2, pl::EncodeDate(2024, 2, 1)); }),
            "TRegA.ObterOperacaoDocTed: não disponível ainda");
}

TEST_F(Safra240, NomeDoArquivo) {
  struct Caso {
    const char* convenio;
    bool teste, original;
    const char* esperado;
  } casos[] = {
      {"12", false, false, "12005O00.REM"}, {"1234", false, false, "12340500.REM"},
      {"12", true, false, "12005O.REM"},    {"12345", false, true, "123450500.TXT"},
      {"12", true, true, "12005O.TXT"},     {"12", false, true, "12005O00.TXT"},
  };
  for (const Caso& c : casos) {
    pl::SetModoTeste(c.teste);
    auto d = Dados(422);
    d->NumeroContrato = c.convenio;
    d->DataGerac = pl::EncodeDate(2026, 10, 5);
    std::unique_ptr<TmoxOExportSafra240> e;
    if (c.original)
      e = std::make_unique<TmoxOExportOriginal240>();
    else
      e = std::make_unique<TmoxOExportSafra240>();
    e->PastaArq = pasta_;
    EXPECT_EQ(e->GerarNomeArquivo(*d), pasta_ + "/" + c.esperado) << c.convenio;
  }
}

TEST_F(Safra240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(422);
  TmoxOExportSafra240 e;
  EXPECT_EQ(Gerar(e, *d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e.GetGerenteAviso().IsEmpty());
}

TEST_F(Safra240, TotaisDosCentavosGravadosEInscricaoDoSocio) {
  for (int banco : {422, 212}) {
    auto d = Dados(banco);
    d->TipoInscr = 3;
    Favorecido(*d, "F000001", 1, 0.125).CodigoTipoCalc = 1;
    Favorecido(*d, "F000002", 1, 0.125).CodigoTipoCalc = 1;
    std::unique_ptr<TmoxOExportSafra240> e;
    if (banco == 212)
      e = std::make_unique<TmoxOExportOriginal240>();
    else
      e = std::make_unique<TmoxOExportSafra240v046>();
    const auto l = Arquivo(*e, *d);
    SCOPED_TRACE(banco);
    EXPECT_EQ(Campo(l[2], 120, 134) + Campo(l[4], 120, 134), "000000000000012000000000000012");
    EXPECT_EQ(Campo(l[6], 18, 41), "000006000000000000000024");
    EXPECT_EQ(Campo(l[0], 18, 32) + Campo(l[1], 18, 32), "100098765432100100098765432100");
  }
}

TEST_F(Safra240, Versao046AvisaBairroVazio) {
  auto d = DadosGolden(422);
  d->NumeroContrato = "987";
  d->GetRegE(2).Bairro = "   ";  // blanks: no warning
  TmoxOExportSafra240v046 e;
  auto l = Arquivo(e, *d);
  EXPECT_EQ(Campo(l[0], 33, 52), "00000000000000000987");
  EXPECT_EQ(Campo(l[1], 33, 52), "00000000000000000987");
  const pl::TnAviso& a = e.GetGerenteAviso();
  EXPECT_EQ(a.TotalAvisos(pl::ntMsgIncosistencia), 1);
  const std::string texto = a.ParaTexto();
  EXPECT_NE(texto.find("* Atenção* Informação Obrigatória do Bairro sem informação nos seguintes contratos"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("123 - ANA SOUZA"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("456 - MARIA"), std::string::npos) << texto;

  // During the automated calculation: neither warning nor success title.
  pl::SetEhCalcAutoFolha(true);
  TmoxOExportSafra240v046 auto_;
  Arquivo(auto_, *d);
  EXPECT_EQ(auto_.GetGerenteAviso().TotalAvisos(), 1);
  EXPECT_EQ(auto_.GetGerenteAviso().ParaTexto().find("Bairro"), std::string::npos);
}

TEST_F(Safra240, OriginalRecusaTipoDeCalculoSemHistorico) {
  auto d = Dados(212);
  Favorecido(*d, "F000001", 1, 10).CodigoTipoCalc = 1;
  Favorecido(*d, "F000002", 1, 10).CodigoTipoCalc = 11;
  TmoxOExportOriginal240 e;
  const std::string msg = MensagemDe([&] { Gerar(e, *d); });
  EXPECT_NE(
      msg.find("o tipo de cálculo 11 do favorecido F000002 (FAVORECIDO F000002) não tem código de histórico"),
      std::string::npos)
      << msg;
  EXPECT_EQ(ArquivosNaPasta(), 0);
  d->GetRegE(1).TipoExportacao = 2;
  EXPECT_EQ(e.BuscarCodigoHistorico(*d, 1), "PS02");
  const int tipos[] = {7, 9, 8, 12, 20, 21, 50, 52, 60, 61};
  std::string r;
  for (int t : tipos) {
    d->GetRegE(0).CodigoTipoCalc = t;
    r += e.BuscarCodigoHistorico(*d, 0) + " ";
  }
  EXPECT_EQ(r, "PS01 PS01 PS06 PS10 PS03 PS03 PS02 PS02 PS07 PS08 ");
}

TEST_F(Safra240, EscolhidosPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(422, 1), "TmoxOExportSafra240");
  EXPECT_EQ(NomeClasseExportadorSalario(422, 10422), "TmoxOExportSafra240v046");
  EXPECT_EQ(NomeClasseExportadorSalario(212, 7), "TmoxOExportOriginal240");
  EXPECT_NE(dynamic_cast<TmoxOExportSafra240v046*>(CriarExportadorSalario(422, 10422).get()), nullptr);
  EXPECT_NE(dynamic_cast<TmoxOExportOriginal240*>(CriarExportadorSalario(212, 7).get()), nullptr);
  auto s = CriarExportadorSalario(422, 20422);
  EXPECT_NE(dynamic_cast<TmoxOExportSafra240*>(s.get()), nullptr);
  EXPECT_EQ(dynamic_cast<TmoxOExportSafra240v046*>(s.get()), nullptr);
}

}  // namespace
}  // namespace credito8
