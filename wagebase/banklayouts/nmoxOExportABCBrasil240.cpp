/*
 * Turns the payment data of a run into a 240-position credit file, written strictly from top to
 * bottom. Executar fetches the data and the establishment's address and hands both to
 * GravarArquivo, which opens and closes batches while it walks the payees once. The record tables
 * add this bank's fields to the shared febraban240 ones, and the writing code fills the fields by
 * name. One TnArquivoLeiaute carries the line count and the batch total in cents that the trailers
 * need, so lines have to be written in file order and the batch total reset between batches.
 */
#include "wagebase/banklayouts/nmoxOExportABCBrasil240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "ABC Brasil 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  // Built on the first call and kept for later ones. The agency is fixed text here, so
  // GravarArquivo gives no agency for the company, only its account and digit.
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{9, 14, K::Brancos, "Brancos"},
       {15, 17, K::Literal, "VersaoLeiaute", "080"},
       {33, 33, K::Literal, "Convenio", "2"},
       {34, 52, K::Brancos, "Brancos"},
       {53, 57, K::Literal, "AgenciaEmpresa", "00001"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ABC BRASIL"},
       {158, 163, K::Numero, "NumeroSeqArq"},
       {164, 166, K::Literal, "Versao", "000"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  // FormaLancamento is fixed, so the account type that separates the batches is not itself written
  // in their headers.
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Literal, "TipoServico", "30"},
       {12, 13, K::Literal, "FormaLancamento", "41"},
       {14, 16, K::Literal, "VersaoLote", "030"},
       {33, 40, K::Data, "DataPgto", "ddmmyyyy"},
       {41, 52, K::Brancos, "Brancos"},
       {53, 57, K::Literal, "AgenciaEmpresa", "00001"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  // The CPF goes into this record because the file has no segment B to carry it.
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Literal, "TipoMovimento", "000"},
       {29, 29, K::Brancos, "DigitoAgencia"},
       {102, 104, K::Literal, "Moeda", "REA"},
       {155, 162, K::Zeros, "DataReal"},
       {178, 197, K::Brancos, "Brancos"},
       {198, 203, K::Literal, "Zeros", "000000"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 218, K::Literal, "TipoInscricao", "1"},
       {219, 219, K::Literal, "Zero", "0"},
       {220, 224, K::Codigo, "Finalidade"},
       {225, 229, K::Brancos, "Brancos"}});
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

// Only the first character counts, in either case: a key "p12" gives "00101". An empty key is read
// as a blank and falls through to "00004".
std::string TnmoxOExportABCBrasil240::Finalidade(const std::string& chaveFavorecido) {
  const char c = chaveFavorecido.empty() ? ' ' : chaveFavorecido[0];
  if (c == 'T' || c == 't') return "00005";
  if (c == 'P' || c == 'p') return "00101";
  return "00004";
}

// Two characters pass unchanged. Any other length gives a blank and the first character, so "7"
// becomes " 7", and an empty digit becomes two blanks.
std::string TnmoxOExportABCBrasil240::DigitoConta(const std::string& digito) {
  if (digito.size() == 2) return digito;
  return digito.empty() ? std::string("  ") : " " + Copy(digito, 1, 1);
}

// The name is built from InscrFederal even when the records carry InscrFederalSocio. It has no
// sequence number, so the same registration and generation date give the same name.
std::string TnmoxOExportABCBrasil240::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, dados.InscrFederal + FormatDateTime("yyyymmdd", dados.DataGerac) + ".TXT");
}

TnEnderecoEstabABC TnmoxOExportABCBrasil240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TnmoxOExportABCBrasil240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

// Payees are neither sorted nor regrouped: account types 1, 1, 3, 1 give three batches, not two.
// The order of the payment data therefore decides how many batches there are. Without payees the
// result is an empty string.
std::string TnmoxOExportABCBrasil240::GravarArquivo(const TArqSal& dados, const TnEnderecoEstabABC& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  // Address block of the batch headers, without accents; the district is
  // not part of it.
  const std::string logradouro = LimparAcentuacao(Trim(estab.DescrTipoLograd + " " + estab.Endereco));
  const std::string numero = LimparAcentuacao(Trim(estab.Numero));
  const std::string complemento = LimparAcentuacao(estab.Complemento);
  const std::string cidade = LimparAcentuacao(estab.NomeMunic);
  const std::string cep = LimparStrToInteger(estab.Cep);
  const std::string estado = LimparAcentuacao(estab.SiglaEstado);

  // Registration type 3 is written as type 1 with InscrFederalSocio. Type and number must change
  // together, since the file header and every batch header carry the pair.
  const bool socio = dados.TipoInscr == 3;
  const int tipoInscricao = socio ? 1 : dados.TipoInscr;
  const std::string numeroInscricao = socio ? dados.InscrFederalSocio : dados.InscrFederal;

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  // Whether a batch is open is kept apart from its account type, so that a
  // payee of account type 0 opens and closes its batch like any other.
  int lote = 0, registrosLote = 0, tipoContaLote = 0;
  bool aberto = false;
  // Needs an open batch. The record count adds the batch's header and trailer, so three payees
  // give 5. The total in cents is read before ZerarLote clears it for the next batch.
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
    aberto = false;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    // The first payee always opens a batch, because none is open yet, whatever its account type.
    if (!aberto || r.TipoConta != tipoContaLote) {
      if (aberto) fecharLote();
      // Set again because fecharLote has just emptied the payee; without this the new batch header
      // would be written under no payee.
      arq.SetFavorecido(r.ChaveFavorecido);
      // Raised only on opening, so a trailer repeats the number of its header and the final value
      // is the number of batches.
      ++lote;
      aberto = true;
      tipoContaLote = r.TipoConta;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Data("DataPgto", dados.DataPgto)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", numero)
          .Txt("Complemento", complemento)
          .Txt("Cidade", cidade)
          .Txt("Cep", cep)
          .Txt("Estado", estado);
      arq.Gravar(l);
    }
    auto l = arq.Linha(SegmentoA());
    // The sequence is raised before it is written, so it starts at 1 in each batch, and the same
    // counter feeds the batch trailer.
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("Sequencia", ++registrosLote)
        .Num("BancoFavorecido", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", DigitoConta(r.DigitoConta))
        .Txt("Nome", r.Nome)
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Num("CpfFunc", r.CpfFunc)
        .Txt("Finalidade", Finalidade(r.ChaveFavorecido));
    arq.Gravar(l);
  }
  // The loop closes a batch only when another one starts, so the last batch is closed here.
  if (aberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    // The added 1 is this trailer itself, which is not yet written when the count is read.
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  // The file is concluded before its path is announced and returned, so an exception up to this
  // point leaves no notice of a generated file.
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
