#include "staffdesk/registrations/nMoxDMHistoricosFunc.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

using T = pl::TnTipoCampoFixo;

pl::Variant* Valor(pl::TnValoresLinha& valores, std::string_view coluna) {
  auto it = std::find_if(valores.begin(), valores.end(), [&](const auto& v) { return pl::SameText(v.first, coluna); });
  return it == valores.end() ? nullptr : &it->second;
}

std::string Texto(const pl::Variant* v) { return v && !v->IsNull() ? pl::VarToStr(*v) : std::string(); }

}  // namespace

void TnMoxDMHistoricoFuncBase::ValidarLinha(pl::TnValoresLinha& valores) {
  const pl::Variant* emp = Valor(valores, "CODIGOEMPRESA");
  const pl::Variant* contr = Valor(valores, "CODIGOFUNCCONTR");
  if (!emp || !contr || emp->IsNull() || contr->IsNull()) throw pl::Exception("Empresa e funcionário são obrigatórios.");
  if (pl::ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                      pl::Variant({*emp, *contr}))
          ->IsEmpty())
    throw pl::Exception("Funcionário não cadastrado - Empresa: " + Texto(emp) + " - Funcionário: " + Texto(contr));
  for (const TnReferencia& r : Referencias()) {
    const pl::Variant* v = Valor(valores, r.Coluna);
    if (!v || v->IsNull()) throw pl::Exception(std::string(r.Nome) + " não informado(a).");
    const std::string sql = std::string("SELECT 1 FROM ") + r.Tabela + " WHERE " + r.Chave + " = :C" +
                            (r.PorEmpresa ? " AND CODIGOEMPRESA = :E" : "");
    auto ds = r.PorEmpresa ? pl::ExecutarSQL(sql, pl::Variant({*v, *emp})) : pl::ExecutarSQL(sql, *v);
    if (ds->IsEmpty()) throw pl::Exception(std::string(r.Nome) + " não cadastrado(a): " + Texto(v));
  }
}

std::vector<pl::TnCampoFixo> TnMoxDMAfastamento::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro},  {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAAFAST", 10, T::Data},
          {"CODIGOSIT", 5, T::Inteiro},      {"QTDEHORAFALTA", 16, T::Inteiro},  {"DIASLICMEDICA", 4, T::Inteiro},
          {"HORAAFAST", 16, T::Inteiro},     {"SEQ", 3, T::Inteiro},             {"DATATERMINO", 10, T::Data},
          {"HORATERMINO", 16, T::Inteiro},   {"DATAPREVTERMINO", 10, T::Data},   {"PERDEVALETRANSP", 1, T::Texto},
          {"QTDEVALETRANSP", 4, T::Inteiro}, {"PERDEDSR", 1, T::Texto},          {"PERDEFERIAS", 1, T::Texto},
          {"EXAMERETORNO", 1, T::Texto},     {"OBSERV", 100, T::Texto}};
}
std::vector<std::string> TnMoxDMAfastamento::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAAFAST", "SEQ"};
}
void TnMoxDMAfastamento::ValidarLinha(pl::TnValoresLinha& valores) {
  // A leave without sequence is the first of its day.
  if (pl::Variant* seq = Valor(valores, "SEQ"); seq && (seq->IsNull() || pl::VarToStr(*seq) == "0"))
    *seq = pl::Variant(1);
  TnMoxDMHistoricoFuncBase::ValidarLinha(valores);
  if (!Valor(valores, "DATAAFAST") || Valor(valores, "DATAAFAST")->IsNull())
    throw pl::Exception("Data do afastamento não informada.");
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMAfastamento::Referencias() const {
  return {{"CODIGOSIT", "SITUACAO", "CODIGOSIT", "Situação"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncCargo::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro}, {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAINICIAL", 10, T::Data},
          {"CODIGOCARGO", 7, T::Inteiro},   {"CODIGOMOTIVO", 4, T::Inteiro}};
}
std::vector<std::string> TnMoxDMFuncCargo::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncCargo::Referencias() const {
  return {{"CODIGOCARGO", "CARGO", "CODIGOCARGO", "Cargo"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncEscala::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro}, {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAINICIAL", 10, T::Data},
          {"CODIGOESCALA", 5, T::Inteiro},  {"CODIGOMOTIVO", 4, T::Inteiro}};
}
std::vector<std::string> TnMoxDMFuncEscala::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncEscala::Referencias() const {
  return {{"CODIGOESCALA", "ESCALA", "CODIGOESCALA", "Escala"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncLocal::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro},  {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATATRANSF", 10, T::Data},
          {"CODIGOESTAB", 5, T::Inteiro},    {"CLASSIFORGAN", 20, T::Texto},     {"CODIGOMOTIVO", 4, T::Inteiro},
          {"LIVROREG", 4, T::Texto},         {"FOLHALIVROREG", 3, T::Texto},     {"FICHAREG", 7, T::Texto},
          {"DATAHORACADAST", 19, T::DataHora}, {"TIPOADMRAIS", 2, T::Inteiro},   {"TIPOADMCAGED", 2, T::Inteiro},
          {"TIPOTRANSF", 2, T::Inteiro},     {"TIPOAFASTSEFIP", 2, T::Texto},    {"TIPOAFASTRAIS", 2, T::Texto},
          {"TIPOAFASTCAGED", 2, T::Texto}};
}
std::vector<std::string> TnMoxDMFuncLocal::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATATRANSF"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncLocal::Referencias() const {
  return {{"CODIGOESTAB", "ESTAB", "CODIGOESTAB", "Estabelecimento", true}};
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMAfastamento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncCargo);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncEscala);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncLocal);
