#include "recordsdesk/termination/nMoxRegrasRescisao.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "wagebase/shared-rules/RegrasRescisao.h"

namespace recordsdesk {

using pl::Variant;

namespace {

constexpr int kSindicatoGeral = 9999;
constexpr int kTipoIndenizado = 1;
constexpr int kTipoReavido = 2;

std::uint8_t Em8Bits(long long v) { return static_cast<std::uint8_t>(v & 0xFF); }

bool EhTrabalhado(TnAvisoPrevio k) {
  return k == TnAvisoPrevio::Trabalhado || k == TnAvisoPrevio::ParcialTrabalhado;
}

bool EhUmDe(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (s == c) return true;
  return false;
}

// "1"/"0", or a boolean text.
bool TextoBooleano(const std::string& s) {
  const std::string t = pl::UpperCase(pl::Trim(s));
  return t == "TRUE" || t == "VERDADEIRO" || pl::StrToIntDef(t, 0) != 0;
}

int CodigoOuUm(const std::string& s) {
  const std::string t = pl::Trim(s);
  return t.empty() ? 1 : pl::StrToIntDef(t, 0);
}

}  // namespace

bool TipoRescisaoComAviso(int codigoTipoRescisao) { return codigoTipoRescisao == 0 || codigoTipoRescisao == 1; }

bool TodosParametrosPreenchidos(const std::vector<std::string>& p) {
  for (const std::string& s : p)
    if (pl::Trim(s).empty()) return false;
  return true;
}

// --- union notice tables ----------------------------------------------------------------------------

void TnControleAvisoPrevio::Carregar(int codigoSindicato) {
  const Variant params = pl::VarArrayOf({codigoSindicato});
  if (!curSindAviso)
    curSindAviso = pl::ExecutarSQL(
        " select TIPOAVISO ,ANOSTRAB ,DIAS from SINDAVISO where CODIGOSIND = :pCodigoSind order by TIPOAVISO, AnosTrab ",
        params);
  else
    pl::RefreshSQL(*curSindAviso, params);
}

std::uint8_t TnControleAvisoPrevio::Procurar(int tipo) const {
  bool achou = false;
  std::uint8_t dias = 30;
  for (curSindAviso->First(); !curSindAviso->Eof(); curSindAviso->Next()) {
    if (curSindAviso->FieldByName("TIPOAVISO")->AsInteger() != tipo) continue;
    achou = true;
    if (curSindAviso->FieldByName("ANOSTRAB")->AsInteger() <= FAnosTrabalhados)
      dias = Em8Bits(curSindAviso->FieldByName("DIAS")->AsInteger());
  }
  return achou ? dias : 0;
}

std::uint8_t TnControleAvisoPrevio::DiasDoTipo(int tipo) {
  Carregar(FCodigoSindicato);
  std::uint8_t dias = Procurar(tipo);
  if (dias == 0 && tipo != kTipoReavido) {
    Carregar(kSindicatoGeral);
    dias = Procurar(tipo);
  }
  if (dias == 0) dias = Em8Bits(30 + 3 * static_cast<int>(FAnosTrabalhados));
  return dias;
}

std::uint8_t TnControleAvisoPrevio::PegarDiasAvisoPrevioIndenizado(std::int16_t codigoSindicato,
                                                                     std::uint8_t anosTrabalhados) {
  FCodigoSindicato = codigoSindicato;
  FAnosTrabalhados = anosTrabalhados;
  return DiasDoTipo(kTipoIndenizado);
}

std::uint8_t TnControleAvisoPrevio::PegarDiasAvisoPrevioReavido(std::int16_t codigoSindicato,
                                                                  std::uint8_t anosTrabalhados) {
  FCodigoSindicato = codigoSindicato;
  FAnosTrabalhados = anosTrabalhados;
  return DiasDoTipo(kTipoReavido);
}

// --- causes and contract age --------------------------------------------------------------------------

std::string TnCausaDemissao::Valor(const std::string& coluna) const {
  const std::string c = pl::UpperCase(coluna);
  for (const auto& [nome, valor] : Colunas)
    if (nome == c) return valor;
  return {};
}

TnCausaDemissao PegarCausaDemissao(int codigoCausa) {
  TnCausaDemissao r;
  auto ds = pl::ExecutarSQL("SELECT * FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :C", pl::VarArrayOf({codigoCausa}));
  if (ds->IsEmpty()) return r;
  r.Existe = true;
  for (int i = 0; i < ds->FieldCount(); ++i) {
    pl::TField* f = ds->Fields(i);
    r.Colunas.emplace_back(pl::UpperCase(f->FieldName()), f->IsNull() ? std::string() : pl::Trim(f->AsString()));
  }
  r.CausaAfastHomologNet = r.Valor("CAUSAAFASTHOMOLOGNET");
  return r;
}

bool PossuiUmAnoOuMais(int empresa, int contrato, pl::TDateTime data) {
  const pl::TDateTime adm = staffdesk::fe::PegarDataAdmFunc(empresa, contrato);
  return pl::DateOf(data) >= pl::TimeStampAdd(pl::tsiYear, 1, pl::DateOf(adm));
}

bool ContaTempoAvisoNaConvencao(int codigoSind, pl::TDateTime dataResc) {
  if (codigoSind < 1 || dataResc <= 0) return false;
  auto ds = pl::ExecutarSQL(
      "SELECT CONTTEMPAVISPREVNOAVISPREV FROM SINDCONVENCAO WHERE CODIGOSIND = :S AND DATAINICIAL <= :D"
      " ORDER BY DATAINICIAL DESC",
      pl::VarArrayOf({codigoSind, Variant::FromDate(pl::DateOf(dataResc))}));
  if (ds->IsEmpty()) return false;
  return pl::StrToIntDef(pl::Trim(ds->Fields(0)->AsString()), 0) == 1;
}

// --- notice days ----------------------------------------------------------------------------------------

TPegarDiasAvisoPrevio::TPegarDiasAvisoPrevio(const TnDadosAviso& dados, bool habilitadoDiasAvInden,
                                             bool habilitadoDiasAvReav, Variante variante)
    : F(dados),
      FHabilitadoDIASAVINDEN(habilitadoDiasAvInden),
      FHabilitadoDIASAVREAV(habilitadoDiasAvReav),
      FVariante(variante) {}

int TPegarDiasAvisoPrevio::AnosAte(pl::TDateTime data) const {
  const int dias = wagebase::CalcularTempoServicoEmDias(F.CodigoEmpresa, F.CodigoFuncContr, FDataAdm, data);
  return std::min(255, static_cast<int>(std::trunc(dias / 365.25)));
}

int TPegarDiasAvisoPrevio::DiasPorAnos(TnControleAvisoPrevio& controle, int anos) const {
  const auto sind = static_cast<std::int16_t>(FCodigoSind);
  const auto a = static_cast<std::uint8_t>(anos);
  return FHabilitadoDIASAVREAV ? controle.PegarDiasAvisoPrevioReavido(sind, a)
                               : controle.PegarDiasAvisoPrevioIndenizado(sind, a);
}

int TPegarDiasAvisoPrevio::Calcular() {
  if (F.CodigoEmpresa == 0 || F.CodigoFuncContr == 0) return 0;
  const std::string chave = "CODIGOEMPRESA = " + staffdesk::fe::VInt(F.CodigoEmpresa) +
                            " AND CODIGOFUNCCONTR = " + staffdesk::fe::VInt(F.CodigoFuncContr);
  const Variant sind = pl::nDMSQLDataSet().PegarValorCampo("FUNCSINDICATO", "CODIGOSIND", chave);
  FCodigoSind = sind.IsClear() ? 0 : sind.AsInteger();
  if (EhTrabalhado(F.AvisoPrevio) && F.DispensaAvPrevio == 1) return 0;
  if (!FHabilitadoDIASAVINDEN && !FHabilitadoDIASAVREAV && !EhTrabalhado(F.AvisoPrevio))
    return F.DiasAvisoTrab + F.DiasAvReav + F.DiasAvInden;

  FDataAdm = staffdesk::fe::PegarDataAdmFunc(F.CodigoEmpresa, F.CodigoFuncContr);
  TnControleAvisoPrevio controle;
  int dias = DiasPorAnos(controle, AnosAte(F.DataAvPrevio));

  const bool tela = FVariante == Variante::Tela;
  if (tela || F.CodigoCausa > 0) {
    const Variant codigo = pl::nDMSQLDataSet().PegarValorCampo(
        "CAUSADEMISSAO", "CAUSAAFASTHOMOLOGNET", "CODIGOCAUSA = " + staffdesk::fe::VInt(F.CodigoCausa));
    const std::string homolognet = codigo.IsClear() ? std::string() : pl::Trim(codigo.AsString());
    const bool regra30 = dias >= 30 && EhUmDe(homolognet, {"SJ1", "I5"}) &&
                         (tela || (!FHabilitadoDIASAVREAV && F.CodigoCausa != 40));
    if (regra30) return 30;
  }

  const bool conta = tela ? (FCodigoSind != 0 && F.DataResc != 0 && ContaTempoAvisoNaConvencao(FCodigoSind, F.DataResc))
                          : ContaTempoAvisoNaConvencao(FCodigoSind, F.DataResc);
  if (conta) {
    if (F.InicioContagem == TnInicioContagem::DiaSeguinte) ++dias;
    dias = DiasPorAnos(controle, AnosAte(pl::IncDay(F.DataAvPrevio, dias)));
  }
  return dias;
}

// --- whether indemnified or regained notice applies ------------------------------------------------

namespace {

struct TnHabilitacao {
  int empresa, contrato, causa;
  pl::TDateTime data;
  bool dispensa, novoEmprego;
  int tipoAviso;
};

TnHabilitacao LerHabilitacao(const std::vector<std::string>& p) {
  using namespace staffdesk::fe;
  TnHabilitacao h{};
  h.empresa = ArgInt(p, 1);
  h.contrato = ArgInt(p, 2);
  h.causa = ArgInt(p, 3);
  h.data = ArgData(p, 4);
  h.dispensa = TextoBooleano(Arg(p, 5));
  h.novoEmprego = TextoBooleano(Arg(p, 6));
  h.tipoAviso = ArgInt(p, 7);
  return h;
}

bool ParametrosHabilitacao(const std::vector<std::string>& p) { return p.size() >= 7 && TodosParametrosPreenchidos(p); }

}  // namespace

bool HabilitaDiasAvInden(const std::vector<std::string>& p) {
  if (!ParametrosHabilitacao(p)) return false;
  const TnHabilitacao h = LerHabilitacao(p);
  const TnCausaDemissao causa = PegarCausaDemissao(h.causa);
  const std::string& codigo = causa.CausaAfastHomologNet;
  if (h.dispensa && !EhUmDe(codigo, {"SJ2", "JC2"})) return false;
  if (h.novoEmprego && !EhUmDe(codigo, {"SJ1", "I5"})) return false;
  if (h.empresa > 0 && h.contrato > 0) {
    const bool flag = PossuiUmAnoOuMais(h.empresa, h.contrato, h.data) ? causa.Sim("AVISOPREVINDEN2")
                                                                       : causa.Sim("AVISOPREVINDEN1");
    return (h.tipoAviso == 2 || h.tipoAviso == 4) && flag;
  }
  return true;
}

bool HabilitaDiasAvReav(const std::vector<std::string>& p) {
  if (!ParametrosHabilitacao(p)) return false;
  const TnHabilitacao h = LerHabilitacao(p);
  if (h.causa < 1) return true;
  const TnCausaDemissao causa = PegarCausaDemissao(h.causa);
  if (EhUmDe(causa.CausaAfastHomologNet, {"SJ2", "JC2"})) return false;
  if (h.empresa > 0 && h.contrato > 0) {
    const bool flag = PossuiUmAnoOuMais(h.empresa, h.contrato, h.data) ? causa.Sim("AVISOPREVREAV2")
                                                                       : causa.Sim("AVISOPREVREAV1");
    return (h.tipoAviso == 2 || h.tipoAviso == 4) && flag;
  }
  return true;
}

// --- the split ------------------------------------------------------------------------------------------

TAvisoPrevioCalcularDias& TAvisoPrevioCalcularDias::AdicionarParams(const std::vector<std::string>& p) {
  using namespace staffdesk::fe;
  FTextos = p;
  F.CodigoEmpresa = ArgInt(p, 1);
  F.CodigoFuncContr = ArgInt(p, 2);
  F.DispensaAvPrevio = ArgInt(p, 3);
  F.CodigoCausa = ArgInt(p, 4);
  F.NovoEmpregoAvPrevio = ArgInt(p, 5);
  F.DiasAvisoTrab = ArgInt(p, 6);
  F.DiasAvInden = ArgInt(p, 7);
  F.DiasAvReav = ArgInt(p, 8);
  FTipoRescisao = ArgInt(p, 9);
  F.InicioContagem = static_cast<TnInicioContagem>(CodigoOuUm(Arg(p, 10)));
  F.AvisoPrevio = static_cast<TnAvisoPrevio>(CodigoOuUm(Arg(p, 11)));
  F.DataResc = ArgData(p, 12);
  F.DataAvPrevio = ArgData(p, 13);
  FTipoAfastSEFIP = pl::Trim(Arg(p, 14));
  return *this;
}

std::vector<std::string> TAvisoPrevioCalcularDias::ParamsHabilitacao() const {
  using staffdesk::fe::Arg;
  // company, contract, cause, termination date, waived, new job, notice kind
  return {Arg(FTextos, 1), Arg(FTextos, 2), Arg(FTextos, 4), Arg(FTextos, 12),
          Arg(FTextos, 3), Arg(FTextos, 5), Arg(FTextos, 11)};
}

bool TAvisoPrevioCalcularDias::RescisaoAcordoConvencao() const {
  auto ds = pl::ExecutarSQL(
      "SELECT SC.RESCISAOACORDO FROM FUNCSINDICATO FS"
      " JOIN SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND"
      " JOIN SINDCONVENCAO SC ON SC.CODIGOSIND = S.CODIGOSIND"
      " WHERE FS.CODIGOEMPRESA = :E AND FS.CODIGOFUNCCONTR = :F"
      " AND FS.DATAINICIAL = (SELECT MAX(F2.DATAINICIAL) FROM FUNCSINDICATO F2"
      " WHERE F2.CODIGOEMPRESA = FS.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR)"
      " AND SC.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM SINDCONVENCAO C2 WHERE C2.CODIGOSIND = SC.CODIGOSIND)",
      pl::VarArrayOf({F.CodigoEmpresa, F.CodigoFuncContr}));
  if (ds->IsEmpty()) return false;
  return pl::StrToIntDef(pl::Trim(ds->Fields(0)->AsString()), 0) == 1;
}

int TAvisoPrevioCalcularDias::CalcularTotalDias(bool habInden, bool habReav) const {
  if (F.DataAvPrevio <= 0) return 0;
  return TPegarDiasAvisoPrevio(F, habInden, habReav).Calcular();
}

TAvisoPrevioCalcularDias& TAvisoPrevioCalcularDias::CalcularDias() {
  FDiasAvisoTrabalhado = FDiasAvisoIndenizado = FDiasAvisoReavido = 0;
  if (!TipoRescisaoComAviso(FTipoRescisao)) return *this;
  const bool metade = FTipoAfastSEFIP == "I5" && RescisaoAcordoConvencao();
  const bool campoTrab = FCampoAPegarValor == TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoTrabalhado;
  int w = campoTrab ? 0 : F.DiasAvisoTrab;
  const std::vector<std::string> hab = ParamsHabilitacao();
  const bool habInden = HabilitaDiasAvInden(hab);
  const bool habReav = HabilitaDiasAvReav(hab);
  int i = CalcularTotalDias(habInden, habReav) - w;
  switch (F.AvisoPrevio) {
    case TnAvisoPrevio::Trabalhado:
      if (campoTrab) w += i;
      i = 0;
      break;
    case TnAvisoPrevio::Indenizado:
      i += w;
      if (campoTrab) w = 0;
      break;
    case TnAvisoPrevio::AusenciaDispensa:
      i = 0;
      if (campoTrab) w = 0;
      FDiasAvisoIndenizado = 0;
      break;
    default:
      break;
  }
  if (F.CodigoCausa <= 0 || F.DataAvPrevio <= 0) return *this;
  // Half rounded up under the agreement's halving (33 gives 17).
  FDiasAvisoIndenizado = metade ? static_cast<int>(std::ceil(i / 2.0)) : i;
  FDiasAvisoReavido = 0;
  FDiasAvisoTrabalhado = w;
  if (habInden) {
    FDiasAvisoIndenizado = metade ? static_cast<int>(std::ceil(i / 2.0)) : i;
    FDiasAvisoReavido = 0;
  }
  if (habReav) {
    FDiasAvisoIndenizado = 0;
    FDiasAvisoReavido = F.AvisoPrevio == TnAvisoPrevio::Indenizado && (FTipoAfastSEFIP == "I5" || FTipoAfastSEFIP == "R1")
                            ? static_cast<int>(std::floor(i / 2.0))
                            : i;
  }
  return *this;
}

Variant TAvisoPrevioCalcularDias::PegarValorCalculado() const {
  switch (FCampoAPegarValor) {
    case TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoTrabalhado:
      return Variant(FDiasAvisoTrabalhado);
    case TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoIndenizado:
      return Variant(FDiasAvisoIndenizado);
    case TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoReavido:
      return Variant(FDiasAvisoReavido);
  }
  return Variant(0);
}

// --- notice days of the form -------------------------------------------------------------------------

int PegarDiasAvisoTrab(const std::vector<std::string>& p) {
  using namespace staffdesk::fe;
  if (p.size() < 14 || !TodosParametrosPreenchidos(p)) return 0;
  const std::string campo = pl::UpperCase(SemAspas(pl::Trim(Arg(p, 1))));
  TnDadosAviso d;
  d.CodigoEmpresa = ArgInt(p, 2);
  d.CodigoFuncContr = ArgInt(p, 3);
  d.CodigoCausa = ArgInt(p, 4);
  d.DataResc = ArgData(p, 5);
  d.DispensaAvPrevio = ArgInt(p, 6);
  d.NovoEmpregoAvPrevio = ArgInt(p, 7);
  d.AvisoPrevio = static_cast<TnAvisoPrevio>(CodigoOuUm(Arg(p, 8)));
  d.DiasAvisoTrab = ArgInt(p, 9);
  d.DiasAvReav = ArgInt(p, 10);
  d.DiasAvInden = ArgInt(p, 11);
  d.DataAvPrevio = ArgData(p, 12);
  d.InicioContagem = static_cast<TnInicioContagem>(CodigoOuUm(Arg(p, 13)));
  const int tipoRescisao = ArgInt(p, 14);
  // company, contract, cause, termination date, waived, new job, notice kind
  const std::vector<std::string> hab = {Arg(p, 2), Arg(p, 3), Arg(p, 4), Arg(p, 5), Arg(p, 6), Arg(p, 7), Arg(p, 8)};
  const int dias =
      TPegarDiasAvisoPrevio(d, HabilitaDiasAvInden(hab), HabilitaDiasAvReav(hab), TPegarDiasAvisoPrevio::Variante::Tela)
          .Calcular();
  if (!TipoRescisaoComAviso(tipoRescisao)) return 0;
  // The worked days belong to a worked notice, the indemnified ones to an
  // indemnified notice; absence or dispensation has neither.
  const int trabalhados = d.AvisoPrevio == TnAvisoPrevio::Trabalhado ? dias : 0;
  const int indenizados = d.AvisoPrevio == TnAvisoPrevio::Indenizado ? dias : 0;
  if (campo == "DIASAVISOINDEN") return indenizados;
  return trabalhados;
}

}  // namespace recordsdesk
