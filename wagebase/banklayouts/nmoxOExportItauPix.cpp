#include "wagebase/banklayouts/nmoxOExportItauPix.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Itaú PIX 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{9, 14, K::Brancos, "Brancos"},
       {15, 17, K::Literal, "VersaoLeiaute", "080"},
       {33, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ITAU"},
       {158, 171, K::Zeros, "Zeros"}});
  return r;
}

// The batch in the suppliers' service (20), salaries too: Itaú's table of
// the forms each service takes lists for salaries (30) only the credit in an
// Itaú account, the salary card, cheque, payment order, DOC and TED (these
// last by prior agreement); a PIX transfer (form 45) is not among them, so a
// salary batch of PIX would be a form the service does not take.
const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Literal, "TipoServico", "20"},
       {14, 16, K::Literal, "VersaoLote", "040"},
       {33, 36, K::Codigo, "CodigoInstrucao"},
       {37, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {213, 220, K::Numero, "Cep"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Codigo, "TipoMovimento"},
       {18, 20, K::Literal, "CodigoCamara", "009"},
       {29, 29, K::Brancos, "Brancos"},
       {42, 42, K::Brancos, "Brancos"},
       {43, 43, K::Texto, "DigitoConta"},
       {74, 93, K::Brancos, "NumeroDocumento"},
       {102, 104, K::Literal, "Moeda", "REA"},
       {105, 112, K::Zeros, "Zeros"},
       {113, 114, K::Literal, "TipoChave", "04"},
       {115, 119, K::Zeros, "Zeros"},
       {155, 177, K::Zeros, "Zeros"},
       {178, 197, K::Brancos, "Brancos"},
       {198, 203, K::Zeros, "Zeros"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{15, 16, K::Codigo, "TipoChavePix"},
       {17, 17, K::Brancos, "Brancos"},
       {33, 127, K::Brancos, "Brancos"},
       {128, 227, K::Codigo, "ChavePix"},
       {228, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo({{30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportItauPix::FormaLancamentoFavorecido(const TRegE& r, int formaLancamento) {
  if (formaLancamento == 2 && r.TipoPix == 2) return "46";
  // Every credit goes through the PIX clearing house (009): by key or by
  // account data, it is a PIX transfer.
  return "45";
}

std::string TmoxOExportItauPix::TipoChavePix(std::string_view tipo) {
  // The shared key forms; account data keeps the blanks this layout wrote.
  std::string forma = FormaIniciacaoPix(tipo);
  if (!FormaComChavePix(forma)) forma.clear();
  forma.resize(2, ' ');
  return forma;
}

std::string TmoxOExportItauPix::ChavePix(const TRegE& r) {
  if (r.TipoPix != 1) return "";
  if (r.TipoChavePix == "01") return "+" + TnmoxUtilsExportSal::RemoverCaracteresEspeciais(r.ChavePix);
  return r.ChavePix;
}

std::string TmoxOExportItauPix::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "ITAU" + FormatDateTime("ddmm", dados.DataGerac) + ".txt");
}

void TmoxOExportItauPix::Executar() {
  TmoxOExportBase::Executar();
  // A PIX transfer reaches any bank: no warning for other banks' accounts.
  GetGerarSalario().AvisarContaOutroBanco = false;
  // The keys go to the bank as the directory takes them, or not at all.
  GetGerarSalario().ConferirChavesPix = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportItauPix::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  std::vector<std::string> formas;
  for (int i = 0; i < dados.TotalRegE(); ++i)
    formas.push_back(FormaLancamentoFavorecido(dados.GetRegE(i), FormaLancamento));

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual());
    arq.Gravar(l);
  }

  auto trailerLote = [&](int lote, std::int64_t registros) {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registros + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  };

  const std::vector<TnLoteCredito> lotes = AgruparLotes(formas);
  int lote = 0;
  for (const TnLoteCredito& grupo : lotes) {
    ++lote;
    arq.SetFavorecido(dados.GetRegE(grupo.Indices.front()).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", grupo.Chave)
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("CodigoInstrucao", dados.CodigoInstrucao == "1707" ? "1707" : "")
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Num("Cep", dados.CepEnderEstab)
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    // The number of the payment in the batch: segment B completes its A and
    // carries A's number (Itaú's note 9, "N.º do registro detalhe").
    int sequencia = 0;
    for (int i : grupo.Indices) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Txt("TipoMovimento", dados.ValidaCpfFuncionario == "1" ? "001" : "000")
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", r.ValorEvento)
            .Num("CpfFunc", r.CpfFunc);
        arq.Gravar(l);
      }
      {
        // A key of kind 1 goes only in the form the gathering checked it in
        // (FormaIniciacaoPix, as the other PIX layouts): an empty key, or a
        // kind that is no key, pays by account data, which this layout writes
        // with the key type blank.
        const std::string forma = FormaIniciacaoPix(r);
        const bool chave = r.TipoPix == 1 && FormaComChavePix(forma);
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", 341)
            .Num("Lote", lote)
            .Num("Sequencia", sequencia)
            .Txt("TipoChavePix", r.TipoPix == 2 ? TipoChavePix(r.TipoChavePix)
                                 : chave        ? forma
                                                : "  ")
            .Num("CpfFunc", r.CpfFunc)
            .Txt("ChavePix", chave ? ChavePix(r) : "");
        arq.Gravar(l);
      }
    }
    trailerLote(lote, 2 * static_cast<std::int64_t>(grupo.Indices.size()));
  }
  // A file without payees still closes its (unopened) batch.
  if (lotes.empty()) trailerLote(0, 0);

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
