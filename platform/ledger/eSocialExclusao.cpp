#include "platform/ledger/eSocialExclusao.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"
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
      "SELECT DISTINCT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2190 ESD ON "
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

void TnMoxeSocialControleEventoS3000::PrepararEventoS3000Manualmente(TnClientDataSet& transacoes) {
  for (transacoes.First(); !transacoes.Eof(); transacoes.Next())
    Registrar("S-3000 " + Texto(transacoes, "CODIGOESOCIALTRANSACAO"));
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
}

void ExcluirTransacaoeSocial(int empresa, std::string_view tabela, std::string_view descricao,
                             std::string_view evento, std::int64_t transacao) {
  Registrar("excluir " + std::string(evento) + " " + IntToStr(empresa) + " " + IntToStr(transacao) + " " +
            std::string(tabela) + " " + std::string(descricao));
}

}  // namespace pl
