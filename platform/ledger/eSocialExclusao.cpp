#include "platform/ledger/eSocialExclusao.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"

namespace pl {

namespace {

constexpr std::string_view kPrefixoDados = "ESOCIALDADOSS";

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) r += c;
  return r;
}

std::string Texto(TnClientDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : Trim(f->AsString());
}

std::unique_ptr<TnClientDataSet> TransacoesS2190(int empresa, std::string_view cpf, std::string_view matricula,
                                                 int contrato, const std::string& status) {
  return ExecutarSQL(
      "SELECT DISTINCT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2190 ESD ON "
      "ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND ESD.CODIGOEMPRESA = T.CODIGOEMPRESA WHERE "
      "T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.EVENTO = 'S-2190' AND T.STATUS IN " +
          status +
          " AND (ESD.CPFFUNC = :CPF OR (ESD.MATRICULAESOCIAL = :MATRICULA AND ESD.MATRICULAESOCIAL <> '') OR "
          "ESD.CODIGOFUNCCONTR = :CONTRATO) ORDER BY T.CODIGOESOCIALTRANSACAO",
      VarArrayOf({empresa, std::string(cpf), std::string(matricula), contrato}));
}

std::int64_t UltimaProcessada(int empresa, int contrato, const char* evento) {
  const std::string ev(evento);
  auto ds = ExecutarSQL("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN " +
                            PegarTabelaeSocialDados(ev) +
                            " ESD ON ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND ESD.CODIGOEMPRESA = "
                            "T.CODIGOEMPRESA WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.EVENTO = :EVENTO AND "
                            "ESD.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND T.STATUS IN " +
                            TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados()),
                        VarArrayOf({empresa, ev, contrato}));
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

void Registrar(std::string linha) {
  static std::mutex m;
  std::lock_guard<std::mutex> g(m);
  RegistroExclusoeseSocial().push_back(std::move(linha));
}

std::string Compet(TDateTime d) { return FormatDateTime("mm/yyyy", d); }

std::string Descartados() { return TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()); }

Variant CampoOuNulo(TnClientDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? Variant::Null() : f->AsVariant();
}

// The S-3000 of the processed transactions of an event in a competence
// (and assessment period, ind > 0) that match the caller's condition on the
// event's data row: the last processed one of each worker only (its key's
// receipt in force; eSocial refuses to exclude a receipt already rectified).
void ExcluirProcessados(int empresa, const char* evento, TDateTime compet, std::string_view condicao, int ind) {
  std::string sql =
      "SELECT T.CODIGOESOCIALTRANSACAO, D.CPFFUNC FROM ESOCIALTRANSACAO T JOIN " +
      PegarTabelaeSocialDados(evento) +
      " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
      "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.COMPET = :C AND T.STATUS IN " +
      TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados());
  if (ind > 0) sql += " AND COALESCE(D.INDAPURACAO, 1) = " + std::to_string(ind);
  sql += std::string(condicao) + " ORDER BY T.CODIGOESOCIALTRANSACAO";
  auto ds = ExecutarSQL(sql, VarArrayOf({empresa, std::string(evento), Variant::FromDate(DateOf(StartOfTheMonth(compet)))}));
  std::map<std::string, std::int64_t> ultimas;  // CPF -> last processed transaction
  for (ds->First(); !ds->Eof(); ds->Next())
    ultimas[Digitos(Texto(*ds, "CPFFUNC"))] = ds->Fields(0)->AsLargeInt();
  for (const auto& [cpf, c] : ultimas) TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, c);
}

}  // namespace

std::vector<std::string> PegarEventosCampoChavePrimaria(std::string_view coluna) {
  std::vector<std::string> r;
  for (const std::string& t : TabelasComColunas({"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", std::string(coluna)})) {
    if (t.rfind(kPrefixoDados, 0) != 0) continue;
    const std::string n = t.substr(kPrefixoDados.size());
    if (n.size() == 4 && Digitos(n) == n) r.push_back("S-" + n);
  }
  return r;
}

std::string PegarTabelaeSocialDados(std::string_view evento) {
  const std::string n = Digitos(evento);
  if (n.size() != 4) throw Exception("Evento eSocial inválido: " + std::string(evento));
  return std::string(kPrefixoDados) + n;
}

bool EhEventoPeriodico(std::string_view evento) {
  const int n = StrToIntDef(Digitos(evento), 0);
  return n >= 1200 && n <= 1300;
}

bool EhLeiauteSimplicado01_00_00_NT_06_2022(int empresa) {
  return ConferirVersaoLeiaute(empresa, TneSocialVersaoLeiaute::nvlS01_00NT);
}

std::string PegarCPF(int empresa, int contrato) {
  auto ds = ExecutarSQL(
      "SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE "
      "F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
      VarArrayOf({empresa, contrato}));
  if (!ds->IsEmpty()) return Digitos(Texto(*ds, "CPFFUNC"));
  auto pre = ExecutarSQL(
      "SELECT CPFFUNC FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR",
      VarArrayOf({empresa, contrato}));
  return pre->IsEmpty() ? std::string() : Digitos(Texto(*pre, "CPFFUNC"));
}

std::string PegarMatriculaeSocial(int empresa, int contrato, std::string_view) {
  auto ds = ExecutarSQL(
      "SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR",
      VarArrayOf({empresa, contrato}));
  std::string m = ds->IsEmpty() ? std::string() : Texto(*ds, "MATRICULAESOCIAL");
  if (!m.empty()) return m;
  auto pre = ExecutarSQL(
      "SELECT MATRICULAESOCIAL FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR",
      VarArrayOf({empresa, contrato}));
  return pre->IsEmpty() ? std::string() : Texto(*pre, "MATRICULAESOCIAL");
}

std::string TnMoxeSocialGravarEventoS2190::TratarMatricula(int, std::string_view matricula) {
  return Trim(matricula);
}

int TnMoxeSocialGravarEventoS2190::TratarContrato(int, int contrato) { return contrato; }

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS2190::PegarDataSetTransacaoS2190Enviado(
    int empresa, std::string_view cpf, std::string_view matricula, int contrato) {
  using S = TneSocialStatusTransacao;
  return TransacoesS2190(empresa, cpf, matricula, contrato,
                         TneSocialStatusTransacaoEnum::ValorParaSQL(
                             {S::nstEmLote, S::nstProcessado, S::nstProcessadoAdvertencia}));
}

std::unique_ptr<TnClientDataSet> TnMoxeSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
    int empresa, std::string_view cpf, std::string_view matricula, int contrato) {
  return TransacoesS2190(empresa, cpf, matricula, contrato,
                         TneSocialStatusTransacaoEnum::ValorParaSQL(StatusProcessados()));
}

bool TnMoxeSocialGravarEventoS2200::JaExisteTransacaoS2200Processada(int empresa, int contrato) {
  return UltimaProcessada(empresa, contrato, "S-2200") != 0;
}
std::int64_t TnMoxeSocialGravarEventoS2200::PegarTransacaoS2200(int empresa, int contrato, int) {
  return UltimaProcessada(empresa, contrato, "S-2200");
}
bool TnMoxeSocialGravarEventoS2300::JaExisteTransacaoS2300Processada(int empresa, int contrato) {
  return UltimaProcessada(empresa, contrato, "S-2300") != 0;
}
std::int64_t TnMoxeSocialGravarEventoS2300::PegarTransacaoS2300(int empresa, int contrato) {
  return UltimaProcessada(empresa, contrato, "S-2300");
}

std::vector<std::string>& RegistroExclusoeseSocial() {
  static std::vector<std::string> r;
  return r;
}

std::int64_t TnMoxeSocialGravarEventoS3000::GravarEventoS3000(int empresa, std::int64_t transacao) {
  return GravarEventoS3000(empresa, transacao, 0, {});
}

std::int64_t TnMoxeSocialGravarEventoS3000::GravarEventoS3000(int empresa, std::int64_t transacao,
                                                              int contratoDado, std::string_view cpfDado) {
  const Variant codigo(static_cast<long long>(transacao));
  auto tr = ExecutarSQL(
      "SELECT EVENTO, STATUS, RECIBO, DATA FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :T",
      VarArrayOf({empresa, codigo}));
  const std::string nome = "A transação " + std::to_string(transacao) + " da empresa " + std::to_string(empresa);
  if (tr->IsEmpty()) throw Exception(nome + " não existe; não há evento a excluir (S-3000).");
  const std::string evento = Texto(*tr, "EVENTO");
  const int status = tr->FieldByName("STATUS")->AsInteger();
  bool processada = false;
  for (auto s : StatusProcessados()) processada = processada || static_cast<int>(s) == status;
  if (!processada)
    throw Exception(nome + " (" + evento +
                    ") não foi processada pelo eSocial: só um evento processado é excluído pelo S-3000.");
  const int n = StrToIntDef(Digitos(evento), 0);
  if ((n >= 1000 && n <= 1080) || n == 1298 || n == 1299 || n == 3000)
    throw Exception("O evento " + evento + " não é excluído pelo S-3000 (transação " + std::to_string(transacao) +
                    ").");
  auto ja = ExecutarSQL(
      "SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS3000 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND "
      "T.EVENTO = 'S-3000' AND D.CODIGOESOCIALTRANSACAOEXC = :T AND T.STATUS NOT IN " +
          Descartados(),
      VarArrayOf({empresa, codigo}));
  if (!ja->Fields(0)->IsNull()) return ja->Fields(0)->AsLargeInt();

  // The worker and period of the excluded event, where its data row has them.
  Variant contrato = Variant::Null(), cpf = Variant::Null(), compet = Variant::Null(), ind = Variant::Null();
  const std::string tabela = PegarTabelaeSocialDados(evento);
  const auto tabelas = TabelasComColunas({"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO"});
  if (std::find(tabelas.begin(), tabelas.end(), tabela) != tabelas.end()) {
    auto d = ExecutarSQL("SELECT * FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                         VarArrayOf({empresa, codigo}));
    if (!d->IsEmpty()) {
      contrato = CampoOuNulo(*d, "CODIGOFUNCCONTR");
      cpf = CampoOuNulo(*d, "CPFFUNC");
      compet = CampoOuNulo(*d, "COMPET");
      ind = CampoOuNulo(*d, "INDAPURACAO");
    }
  }
  if (contrato.IsNull() && contratoDado != 0) contrato = contratoDado;
  if (cpf.IsNull() && !Digitos(cpfDado).empty()) cpf = Digitos(cpfDado);
  if (cpf.IsNull() && !contrato.IsNull()) {
    const std::string c = PegarCPF(empresa, contrato.AsInteger());
    if (!c.empty()) cpf = c;
  } else if (!cpf.IsNull()) {
    cpf = Digitos(cpf.AsString());
  }
  if (!compet.IsNull()) compet = Variant::FromDate(DateOf(StartOfTheMonth(compet.AsDateTime())));

  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = "S-3000";
  t.Data = tr->FieldByName("DATA")->IsNull() ? DateOf(Now()) : DateOf(tr->FieldByName("DATA")->AsDateTime());
  t.Operacao = TneSocialTipoOperacao::ntoInclusao;
  t.Origem = "Exclusão do evento " + evento;
  t.Dados = {{"CODIGOESOCIALTRANSACAOEXC", codigo},
             {"EVENTOEXCLUIDO", evento},
             {"RECIBOEXCLUIDO", tr->FieldByName("RECIBO")->IsNull() ? Variant::Null() : Variant(Texto(*tr, "RECIBO"))},
             {"CODIGOFUNCCONTR", contrato},
             {"CPFFUNC", cpf},
             {"COMPET", compet},
             {"INDAPURACAO", ind}};
  return GravarTransacaoeSocial(t);
}

void TnMoxeSocialControleEventoS3000::PrepararEventoS3000Manualmente(TnClientDataSet& transacoes) {
  PrepararEventoS3000Manualmente(transacoes, 0, {});
}

void TnMoxeSocialControleEventoS3000::PrepararEventoS3000Manualmente(TnClientDataSet& transacoes,
                                                                     int contrato, std::string_view cpf) {
  std::vector<std::pair<int, std::int64_t>> codigos;
  for (transacoes.First(); !transacoes.Eof(); transacoes.Next()) {
    TField* e = transacoes.FindField("CODIGOEMPRESA");
    if (e == nullptr || e->IsNull())
      throw Exception("PrepararEventoS3000Manualmente: as transações não trazem a empresa (CODIGOEMPRESA).");
    codigos.emplace_back(e->AsInteger(), transacoes.FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt());
  }
  for (const auto& [empresa, codigo] : codigos) {
    Registrar("S-3000 " + std::to_string(codigo));
    TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, codigo, contrato, cpf);
  }
}

TnMoxeSocialGravarEventoS1200::TnMoxeSocialGravarEventoS1200(std::string_view empresa, TDateTime compet, int, bool)
    : empresa_(empresa), compet_(compet) {
  Registrar("S-1200 abrir " + empresa_ + " " + Compet(compet_));
}
TnMoxeSocialGravarEventoS1200::~TnMoxeSocialGravarEventoS1200() {
  Registrar("S-1200 fechar " + empresa_ + " " + Compet(compet_));
}
void TnMoxeSocialGravarEventoS1200::GerarExclusaoS1200Processado(int empresa, TDateTime compet,
                                                                 std::string_view condicao, int indApuracao) {
  Registrar("S-1200 excluir " + IntToStr(empresa) + " " + Compet(compet) + " " + IntToStr(indApuracao) +
            std::string(condicao));
  ExcluirProcessados(empresa, "S-1200", compet, condicao, indApuracao < 1 ? 1 : indApuracao);
}

TnMoxeSocialGravarEventoS1210::TnMoxeSocialGravarEventoS1210(std::string_view empresa, TDateTime compet, int, bool)
    : empresa_(empresa), compet_(compet) {
  Registrar("S-1210 abrir " + empresa_ + " " + Compet(compet_));
}
TnMoxeSocialGravarEventoS1210::~TnMoxeSocialGravarEventoS1210() {
  Registrar("S-1210 fechar " + empresa_ + " " + Compet(compet_));
}
void TnMoxeSocialGravarEventoS1210::GerarExclusaoS1210Processado(int empresa, TDateTime compet,
                                                                 std::string_view condicao) {
  Registrar("S-1210 excluir " + IntToStr(empresa) + " " + Compet(compet) + std::string(condicao));
  ExcluirProcessados(empresa, "S-1210", compet, condicao, 0);
}

void ExcluirTransacaoeSocial(int empresa, std::string_view tabela, std::string_view descricao,
                             std::string_view evento, std::int64_t transacao, int contrato,
                             std::string_view cpf) {
  Registrar("excluir " + std::string(evento) + " " + IntToStr(empresa) + " " + IntToStr(transacao) + " " +
            std::string(tabela) + " " + std::string(descricao));
  TnMoxeSocialGravarEventoS3000::GravarEventoS3000(empresa, transacao, contrato, cpf);
}

}  // namespace pl
