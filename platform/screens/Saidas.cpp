#include <cstdlib>
#include "platform/screens/Saidas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/files/FileUtils.h"

namespace pl {

namespace fs = std::filesystem;

namespace {

std::mutex& MutexArquivos() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& ListaArquivos() {
  static std::vector<std::string> v;
  return v;
}

void AnotarArquivo(const std::string& caminho) {
  std::lock_guard<std::mutex> l(MutexArquivos());
  ListaArquivos().push_back(caminho);
}

// Writes beside the destination and renames, so a reader never sees half a
// file; a failed write or close leaves neither the file nor its temporary.
void GravarArquivo(const std::string& arquivo, const std::string& conteudo) {
  fs::path destino(arquivo);
  std::error_code ec;
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path(), ec);
  GravarConteudoEmArquivo(arquivo, conteudo);
}


// Appends the text as a CSV cell: as it is, or quoted with its quotes doubled
// when it holds a separator, a quote or a line break.
void AnexarCampoCsv(std::string& r, const std::string& s) {
  if (s.find_first_of(";\"\r\n") == std::string::npos) {
    r += s;
    return;
  }
  r += '"';
  for (char c : s) {
    if (c == '"') r += '"';
    r += c;
  }
  r += '"';
}

nlohmann::ordered_json JsonCampo(const TField& f) {
  if (f.IsNull()) return nullptr;
  const TFieldType t = f.DataType();
  if (IsDateFieldType(t)) {
    const TDateTime d = f.AsDateTime();
    if (t == ftDate || d == std::floor(d)) return FormatDateTime("yyyy-mm-dd", d);
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", d);
  }
  if (IsIntegerFieldType(t)) return f.AsLargeInt();
  if (IsFloatFieldType(t)) return f.AsFloat();
  if (t == ftBoolean) return f.AsBoolean();
  return f.AsString();
}

template <class F>
void ParaCadaLinha(const TnClientDataSet& dsConst, F&& fn) {
  auto& ds = const_cast<TnClientDataSet&>(dsConst);
  if (!ds.Active()) return;
  const int recno = ds.RecNo();
  for (ds.First(); !ds.Eof(); ds.Next()) fn(ds);
  if (recno > 0) ds.SetRecNo(recno);
}

std::string NomeLimpo(std::string_view nome) {
  std::string r;
  for (char c : nome) r += (c == '/' || c == '\\' || c == ':' || c == '\0') ? '_' : c;
  if (r.empty() || r == "." || r == "..") r = "saida";
  return r;
}

IReportSink*& SinkAtual() {
  static IReportSink* s = nullptr;
  return s;
}

}  // namespace

std::string TextoSaida(const TField& f) {
  if (f.IsNull()) return {};
  const TFieldType t = f.DataType();
  if (IsDateFieldType(t)) {
    const TDateTime d = f.AsDateTime();
    if (t == ftDate || d == std::floor(d)) return DateToStr(d);
    return DateTimeToStr(d);
  }
  if (IsFloatFieldType(t)) return FloatToStr(f.AsFloat());
  if (t == ftBoolean) return f.AsBoolean() ? "1" : "0";
  return f.AsString();
}

TnConfigSaida& ConfigSaida() {
  // The default folder is FOLHA_SAIDA when set (each test program sets its
  // own), otherwise "out" under the current folder, so a run never scatters
  // its files in the folder it was started from (it is made when a run
  // writes into it: GravarDataSet, and the host before a screen runs).
  static TnConfigSaida c = [] {
    TnConfigSaida r;
    const char* env = std::getenv("FOLHA_SAIDA");
    r.Pasta = (env != nullptr && *env != '\0') ? std::string(env) : std::string("out");
    return r;
  }();
  return c;
}

std::string DataSetParaCsv(const TnClientDataSet& ds) {
  std::string r;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    if (i) r += ';';
    AnexarCampoCsv(r, ds.Fields(i)->FieldName());
  }
  r += "\r\n";
  ParaCadaLinha(ds, [&](TnClientDataSet& d) {
    for (int i = 0; i < d.FieldCount(); ++i) {
      if (i) r += ';';
      AnexarCampoCsv(r, TextoSaida(*d.Fields(i)));
    }
    r += "\r\n";
  });
  return r;
}

std::string DataSetParaJson(const TnClientDataSet& ds, int indentacao) {
  nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
  ParaCadaLinha(ds, [&](TnClientDataSet& d) {
    nlohmann::ordered_json linha = nlohmann::ordered_json::object();
    for (int i = 0; i < d.FieldCount(); ++i) linha[d.Fields(i)->FieldName()] = JsonCampo(*d.Fields(i));
    linhas.push_back(std::move(linha));
  });
  return linhas.dump(indentacao, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void GravarDataSetCsv(const TnClientDataSet& ds, const std::string& arquivo) {
  GravarArquivo(arquivo, DataSetParaCsv(ds));
}

void GravarDataSetJson(const TnClientDataSet& ds, const std::string& arquivo) {
  GravarArquivo(arquivo, DataSetParaJson(ds, 2) + "\n");
}

namespace {

// The path of a dataset's file in the configured folder and format; the
// folder is made when missing (the host checks --out before the run).
std::string CaminhoDataSet(std::string_view nomeBase) {
  const TnConfigSaida& cfg = ConfigSaida();
  const bool json = cfg.Formato == TnFormatoSaida::Json;
  if (!cfg.Pasta.empty()) {
    std::error_code ec;
    fs::create_directories(cfg.Pasta, ec);
  }
  return (fs::path(cfg.Pasta.empty() ? "." : cfg.Pasta) / (NomeLimpo(nomeBase) + (json ? ".json" : ".csv")))
      .string();
}

std::string ConteudoDataSet(const TnClientDataSet& ds) {
  return ConfigSaida().Formato == TnFormatoSaida::Json ? DataSetParaJson(ds, 2) + "\n" : DataSetParaCsv(ds);
}

}  // namespace

std::string GravarDataSet(const TnClientDataSet& ds, std::string_view nomeBase) {
  const std::string caminho = CaminhoDataSet(nomeBase);
  GravarArquivo(caminho, ConteudoDataSet(ds));
  AnotarArquivo(caminho);
  return caminho;
}

void TnReportSinkArquivos::Adicionar(
    std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
    const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets, TLoteArquivos& lote,
    std::vector<std::string>& caminhos) {
  TnClientDataSet params;
  params.AddField("NOME", ftString, 100);
  params.AddField("VALOR", ftString, 1000);
  params.CreateDataSet();
  for (const auto& [n, v] : parametros) params.AppendRecord({Variant(n), v.empty() ? Variant::Null() : Variant(v)});
  auto adicionar = [&](const TnClientDataSet& ds, const std::string& base) {
    const std::string caminho = CaminhoDataSet(base);
    lote.Adicionar(caminho, ConteudoDataSet(ds));
    caminhos.push_back(caminho);
  };
  adicionar(params, std::string(nome) + "_parametros");
  for (const auto& [n, ds] : dataSets)
    if (ds) adicionar(*ds, std::string(nome) + "_" + n);
}

void TnReportSinkArquivos::Relatorio(
    std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
    const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) {
  TLoteArquivos lote(256, true);
  std::vector<std::string> caminhos;
  try {
    Adicionar(nome, parametros, dataSets, lote, caminhos);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string(e.what()) + " Nenhum arquivo do relatório foi gravado.");
  }
  PublicarConjuntoRelatorio(lote, caminhos);
  arquivos_.insert(arquivos_.end(), caminhos.begin(), caminhos.end());
}

void PublicarConjuntoRelatorio(TLoteArquivos& lote, const std::vector<std::string>& caminhos) {
  lote.Concluir();
  std::string erro;
  std::vector<std::string> pastas;
  for (std::size_t i = 0; i < caminhos.size(); ++i) {
    if (lote.Erro(i).empty()) {
      AnotarArquivo(caminhos[i]);
      std::string pasta = fs::path(caminhos[i]).parent_path().string();
      if (pasta.empty()) pasta = ".";
      if (std::find(pastas.begin(), pastas.end(), pasta) == pastas.end()) pastas.push_back(pasta);
    } else if (erro.empty()) {
      erro = lote.Erro(i);
    }
  }
  if (erro.empty()) return;
  if (!lote.Causa().empty()) erro = lote.Causa();
  const std::size_t gravados = lote.Publicados();
  if (gravados == 0)
    throw Exception(erro +
                    " Nenhum arquivo do relatório foi gravado; os que já estavam na pasta ficaram como "
                    "estavam.");
  throw Exception(erro + " " + std::to_string(gravados) + " de " + std::to_string(caminhos.size()) +
                  " arquivos gravados permanecem em " + StrArrayToStr(pastas, " e ") + "; os demais não foram gravados.");
}

IReportSink& ReportSink() {
  static TnReportSinkArquivos padrao;
  return SinkAtual() ? *SinkAtual() : padrao;
}

void SetReportSink(IReportSink* sink) { SinkAtual() = sink; }

void AnotarArquivoGravado(const std::string& caminho) { AnotarArquivo(caminho); }

std::vector<std::string> ArquivosGravados(bool limpar) {
  std::lock_guard<std::mutex> l(MutexArquivos());
  std::vector<std::string> r = ListaArquivos();
  if (limpar) ListaArquivos().clear();
  return r;
}

}  // namespace pl
