/*
 * Writes the entries as an XML file of five blocks, A to E, then rewrites that file in its final
 * form. The constructor checks the document number and loads the rows that tie an accounting table
 * code to its blocks. For each block the generator walks the whole container through the base
 * class's position, and PodeProcessarBloco decides whether the current entry belongs there. An
 * entry with management sub-entries is written through them, otherwise by itself.
 * PosProcessarSiscontNet then removes empty parts and adds a trailer with the counts.
 */
#include "wagebase/accounting/files/nMoxOGerarArqXMLCtbSiscontNet.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "wagebase/accounting/files/nMoxOGerarArqXlsCtbSapBusinessOne.h"

namespace {

// Paired by index with kElementos: block A holds Despesas, block E Provisao. The loops in
// CriarRecords and BlocoDoRegistro run to a literal 5, so a new block means changing them too.
const char kBlocos[] = {'A', 'B', 'C', 'D', 'E'};
const char* const kElementos[] = {"Despesas", "Beneficio", "Desconto", "LiquidoBanco", "Provisao"};

// The inner joins make branch 1 a requirement: without it no row comes back and the constructor
// refuses the run. Each row repeats that branch's INSCRFEDERAL.
std::vector<TRelacSiscont> LerRelacaoDoBanco(int codigoEmpresa) {
  std::vector<TRelacSiscont> r;
  pl::TTransacaoRO t;
  auto c = pl::ExecutarSQL(
      "SELECT T.CODIGOTABCTB, T.BLOCODEBITO,  T.BLOCOCREDITO,  E.INSCRFEDERAL FROM RELACTABCONTABILSISCONT T "
      "JOIN CFGEMPRESAMOX EMP  ON EMP.CODIGOGRUPOTABELACONTABIL = T.CODIGOGRUPOTABELACONTABIL AND "
      "EMP.CODIGOEMPRESA = :CODIGOEMPRESA JOIN ESTAB E ON E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.CODIGOESTAB = 1 ",
      pl::VarArrayOf({codigoEmpresa}));
  for (; !c->Eof(); c->Next())
    r.push_back({c->FieldByName("CODIGOTABCTB")->AsInteger(), pl::Trim(c->FieldByName("BLOCODEBITO")->AsString()),
                 pl::Trim(c->FieldByName("BLOCOCREDITO")->AsString()), c->FieldByName("INSCRFEDERAL")->AsString()});
  t.Commit();
  return r;
}

std::string EntreAspas(const std::string& s) { return "\"" + s + "\""; }

std::string Ler(const std::string& arquivo) {
  // Binary mode keeps the carriage returns, which PosProcessarSiscontNet expects when it looks for
  // an empty block.
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TnMoxArquivoSiscontNet::TnMoxArquivoSiscontNet(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                               std::string path, const std::string& numeroDocto,
                                               pl::TDateTime compet, pl::TnClientDataSet* curPlanoEspecifico,
                                               TLeitorRelacao leitor)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)), FCurPlanoEspecifico(curPlanoEspecifico) {
  fUF = pl::LeftStr(numeroDocto, 2);
  const std::string t = pl::Trim(numeroDocto);
  // The minimum of three characters also keeps t.size() - 2 from wrapping below zero. SP123 gives
  // state SP and batch 123; trailing blanks stay out because the count comes from the trimmed
  // text.
  if (pl::Length(t) < 3) throw pl::Exception("UF e número de lote devem ser informado no campo 'Documento.'");
  if (!pl::TryStrToInt(numeroDocto.substr(2, t.size() - 2), fNumeroLote))
    throw pl::Exception("Número de lote deve ser informado no campo 'Documento' somente com números após a UF");
  fCompet = pl::FormatDateTime("MMYYYY", compet);
  FCurRelacTabContabil = (leitor ? leitor : LerRelacaoDoBanco)(codigoEmpresa);
  if (FCurRelacTabContabil.empty())
    throw pl::Exception("Não encontrada configuração de Relacionamento Tabela Contábil X SISCONT.NET");
  // Has to come last: the overrides of ConfigurarGerador and CriarRecords read fUF, fNumeroLote,
  // fCompet and the relation rows set above.
  Inicializar();
}

void TnMoxArquivoSiscontNet::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  // The base goes first, so that the settings below replace its own. A run date in March 2024 and
  // state SP give implanta.net.folha.032024.SP.xml.
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "SiscontNet";
  gerador->SetOutputKind(pl::okXML);
  gerador->SetFileName("implanta.net.folha." + pl::FormatDateTime("MMYYYY", FDataLcto) + "." + fUF + ".xml");
}

// Returns one string, element name included. MesAno comes from fCompet and DataCreditoContabil
// from the run's date, so their months may differ.
std::string TnMoxArquivoSiscontNet::PegarAtributosHeader(pl::TDateTime agora) const {
  const std::string cnpj =
      FCurRelacTabContabil.empty() ? std::string() : pl::LimparStrToInteger(FCurRelacTabContabil.front().InscrFederal);
  return "Header NumeroLote=" + EntreAspas(std::to_string(fNumeroLote)) + " MesAno=" + EntreAspas(fCompet) +
         " DataCreditoContabil=" + EntreAspas(pl::FormatDateTime("DDMMYYYY", FDataLcto)) +
         " DataHoraGeracao=" + EntreAspas(pl::FormatDateTime("DDMMYYYYHHNN", agora)) + " CNPJ=" + EntreAspas(cnpj) +
         " UF=" + EntreAspas(fUF) + " Versao=" + EntreAspas("1.0") + " TipoArquivo=" + EntreAspas("FolhaPagamento") +
         " SistemaOrigem=" + EntreAspas("TOVARIS SISTEMAS") + " SistemaDestino=" + EntreAspas("SISCONT.NET");
}

void TnMoxArquivoSiscontNet::CriarRecords(pl::TRecord*) {
  FRecordHeader = FGeneratorFile->GetRecords().CreateRecord("Implanta");
  FRecordHeader->GetAtributos().push_back(PegarAtributosHeader(pl::Now()));
  for (int i = 0; i < 5; ++i) {
    pl::TRecord* bloco = FRecordHeader->GetRecords().CreateRecord(std::string("Bloco") + kBlocos[i]);
    pl::TRecord* lcto = bloco->GetRecords().CreateRecord(kElementos[i]);
    lcto->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoCtb(s, r, skip); });
    lcto->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataLctoCtb(s, r, more); });
    // The sub-record has the element name of its parent, so a sub-entry looks like an entry in the
    // file and BlocoDoRegistro finds the letter for both.
    pl::TRecord* ger = lcto->GetRecords().CreateRecord(kElementos[i]);
    ger->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordLctoGer(s, r, skip); });
    ger->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataLctoGer(s, r, more); });
    for (pl::TRecord* r : {lcto, ger}) {
      auto campo = [r](const char* nome, int largura) { r->CreateFieldToString(nome, largura, '\0'); };
      campo("Valor", 12);
      campo("Historico", 100);
      // ProcessarBloco fills the fields under the same block conditions; a change here needs the
      // same change there.
      if (kBlocos[i] == 'E') {
        campo("CodigoContaDebito", 12);
        campo("CodigoContaCredito", 12);
      } else {
        campo("CodigoConta", 12);
        if (kBlocos[i] == 'A') {
          campo("CodigoCentrocusto", 50);
          campo("CodigoContaBaixaProvisao", 50);
        }
      }
    }
  }
}

// The first relation row with the entry's table code decides; later rows with that code are not
// looked at. With debit block A and credit block D, and both ContaDebito and ContaCredito above 0,
// the entry passes for A and for D and fails for C.
bool TnMoxArquivoSiscontNet::PodeProcessarBloco(char bloco) const {
  const TRelacSiscont* rel = nullptr;
  for (const auto& r : FCurRelacTabContabil)
    if (r.CodigoTabCtb == FLctoCtb->CodigoTabCtb) {
      rel = &r;
      break;
    }
  if (!rel) return false;
  const std::string letra(1, bloco);
  if (ContaDebito > 0 && rel->BlocoDebito == letra) return true;
  return ContaCredito > 0 && rel->BlocoCredito == letra;
}

std::string TnMoxArquivoSiscontNet::PegarClassifContaFormatada() const {
  const double conta = static_cast<double>(FLctoCtb->ContaDebito > 0 ? FLctoCtb->ContaDebito : FLctoCtb->ContaCredito);
  return PegarClassifContaPlano(FCurPlanoEspecifico, conta);
}

void TnMoxArquivoSiscontNet::ProcessarBloco(pl::TRecord* rec, char bloco, bool ger) {
  const double valor = ger ? FLctoGer->ValorLcto : FLctoCtb->ValorLcto;
  // Two fixed decimals come first and the separators go afterwards: 1234.5 becomes 1,234.50 and
  // then 123450. Without the fixed decimals the last two digits would not be cents.
  rec->FieldByName("Valor")->SetAsString(pl::LimparStrToInteger(pl::FormatFloat("#,##0.00", valor)));
  rec->FieldByName("Historico")->SetAsString(PegarHistoricoCtbCompl());
  if (bloco == 'E') {
    rec->FieldByName("CodigoContaDebito")->SetAsString(PegarClassifContaPlano(FCurPlanoEspecifico, ContaDebito));
    rec->FieldByName("CodigoContaCredito")->SetAsString(PegarClassifContaPlano(FCurPlanoEspecifico, ContaCredito));
    return;
  }
  rec->FieldByName("CodigoConta")->SetAsString(PegarClassifContaFormatada());
  if (bloco == 'A') {
    // When this is empty, PosProcessarSiscontNet later removes the element from the file.
    rec->FieldByName("CodigoCentrocusto")->SetAsString(ger ? FLctoGer->ClassifCentroCusto : "");
    rec->FieldByName("CodigoContaBaixaProvisao")
        ->SetAsString(FLctoCtb->ContaCredito > 0 ? PegarClassifContaFormatada() : "");
  }
}

namespace {
// The same callbacks serve all five blocks, so the letter is recovered from the element name. A
// zero character means no block, and the callers then write nothing.
char BlocoDoRegistro(const pl::TRecord* rec) {
  for (int i = 0; i < 5; ++i)
    if (rec->GetName() == kElementos[i]) return kBlocos[i];
  return '\0';
}
}  // namespace

// The double-entry switch is never moved: the current side is the credit
// side, so only entries with a credit account are written.
void TnMoxArquivoSiscontNet::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  if (skip) return;
  // Set on each pass, because the same record object serves all entries. An entry with sub-entries
  // is switched off without setting skip, which leaves the writing to ProcessaRecordLctoGer.
  rec->SetGravar(ContaASerGeradaExiste() && !TemLctoGer());
  if (!rec->Gravar()) return;
  const char bloco = BlocoDoRegistro(rec);
  if (!bloco || !PodeProcessarBloco(bloco)) {
    rec->SetGravar(false);
    skip = true;
    return;
  }
  ProcessarBloco(rec, bloco, false);
}

void TnMoxArquivoSiscontNet::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  if (skip) return;
  const char bloco = BlocoDoRegistro(rec);
  // The block test is repeated because ProcessaRecordLctoCtb returns before making it when there
  // are sub-entries.
  skip = !(ContaASerGeradaExiste() && TemLctoGer()) || !bloco || !PodeProcessarBloco(bloco);
  if (!skip) ProcessarBloco(rec, bloco, true);
}

// Each block walks the whole container: at the end the walk goes back to
// the first entry.
void TnMoxArquivoSiscontNet::MoreDataLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& moreData) {
  TnGeneratorArqBase::MoreDataLctoCtb(sender, rec, moreData);
  if (moreData) return;
  ixCtb = 0;
  ixGer = 0;
  FLctoCtb = &FCtb->GetLctCtb(0);
  // Without a sub-entry FLctoGer keeps its old value; ProcessaRecordLctoGer lets it be read only
  // after TemLctoGer answers true.
  if (FLctoCtb->GetLctGerCount() > 0) FLctoGer = &FLctoCtb->GetLctGer(0);
}

// The order of steps matters: empty blocks and elements go first, the blank lines they leave next,
// and only then are the counts taken.
std::string PosProcessarSiscontNet(const std::string& xml) {
  std::string texto = xml;
  for (char b : kBlocos) {
    const std::string vazio = std::string("<Bloco") + b + ">\r\n\t</Bloco" + b + ">";
    auto p = texto.find(vazio);
    if (p != std::string::npos) texto.erase(p, vazio.size());
  }
  texto = pl::StringReplace(texto, "<CodigoCentrocusto></CodigoCentrocusto>", "", pl::rfReplaceAll);
  texto = pl::StringReplace(texto, "<CodigoContaBaixaProvisao></CodigoContaBaixaProvisao>", "", pl::rfReplaceAll);
  std::vector<std::string> linhas;
  std::size_t ini = 0;
  while (ini <= texto.size()) {
    auto fim = texto.find('\n', ini);
    std::string l = texto.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!pl::Trim(l).empty()) linhas.push_back(l);
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  // Closing tags alone on a line are counted, one per block or element. Block A with two Despesas
  // and block D with one LiquidoBanco give 2 blocks and 3 records.
  int blocos = 0, elementos = 0;
  for (const auto& l : linhas) {
    const std::string t = pl::Trim(l);
    for (char b : kBlocos)
      if (t == std::string("</Bloco") + b + ">") ++blocos;
    for (const char* e : kElementos)
      if (t == std::string("</") + e + ">") ++elementos;
  }
  std::string saida;
  for (const auto& l : linhas) saida += l + "\r\n";
  const std::string trailer = "  <Trailer QuantidadeBlocos=" + EntreAspas(std::to_string(blocos)) +
                              " QuantidadeTotalRegistros=" + EntreAspas(std::to_string(elementos)) + "/>";
  // The 11 below is the length of the closing tag, which is put back after the trailer. A text
  // without that tag gets no trailer.
  auto p = saida.find("</Implanta>");
  if (p != std::string::npos) saida.replace(p, 11, trailer + "\r\n</Implanta>");
  return saida;
}

// Only a file just written is rewritten: a failed writing leaves none (and
// keeps an earlier file of the name as it was).
void TnMoxArquivoSiscontNet::Executar() {
  TnGeneratorArqBase::Executar();
  const std::string arquivo = FGeneratorFile->GetFullFileName();
  // Ler has closed the file by the time it returns, so the same name can be written again.
  const std::string texto = PosProcessarSiscontNet(Ler(arquivo));
  pl::GravarArquivoSeguro(arquivo, texto);
}
