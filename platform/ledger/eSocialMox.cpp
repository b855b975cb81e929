#include "platform/ledger/eSocialMox.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"

namespace pl {

bool TnESocial::TabelaDeAgendamento(std::string_view tabela) const {
  return UpperCase(tabela).rfind("ESOCIAL", 0) == 0;
}

bool TnESocial::TabelaAssociativa(std::string_view tabela) const {
  return InStrArray(UpperCase(tabela), {"HORARIOEMPRESA", "OUTRAEMPEMP", "CARGOEMPRESA", "ESCALAEMPRESA",
                                        "FUNCAOEMPRESA", "CONSELHOPROFISEMPRESA", "EVENTOEMP"});
}

TeSocialCFGEmpresa TnESocial::PegarCFGEmpresa(int empresa, TDateTime data) {
  TeSocialCFGEmpresa c;
  c.CodigoEmpresa = empresa;
  auto ds = ExecutarSQL("ESocialCfg01", VarArrayOf({empresa, Variant::FromDate(std::floor(data))}));
  if (ds->Eof()) return c;
  auto inteiro = [&](const char* coluna) { return ds->FieldByName(coluna)->AsInteger(); };
  c.Existe = true;
  c.DataInicial = ds->FieldByName("DATAINICIAL")->AsDateTime();
  c.TipoAmbiente = inteiro("TIPOAMBIENTE");
  c.Faseamento = inteiro("FASEAMENTO");
  c.ClassifTrib = inteiro("CLASSIFTRIB");
  c.IndOpcCP = inteiro("INDOPCCP");
  c.DesoneraFolha = inteiro("DESNONERAFOLHA");
  c.IndTribFolhaPIS = inteiro("INDTRIBFOLHAPIS");
  c.IndCooperativa = inteiro("INDCOOPERATIVA");
  c.IndConstrutora = inteiro("INDCONSTRUTORA");
  c.VersaoLeiauteeSocial = inteiro("VERSAOLEIAUTEESOCIAL");
  c.Matriz = ds->FieldByName("MATRIZ")->AsString();
  c.GerouIniciais = ds->FieldByName("GEROUINICIAIS")->AsString();
  c.BloqueioeSocial = inteiro("BLOQUEIOESOCIAL");
  return c;
}

bool TnESocial::EhFaseamentoEmpresaGrupo1Ou2(int empresa, TDateTime data) {
  const TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, data);
  if (!c.Existe || c.Faseamento <= 0 || c.Faseamento >= TneSocialFaseamentoEnum::Count()) return false;
  const int grupo = TneSocialFaseamentoEnum::Grupo(TneSocialFaseamentoEnum::ValueToEnum(c.Faseamento));
  return grupo == 1 || grupo == 2;
}

TeSocialCFGEmpresa TnESocial::PegarCFGEmpresa(int empresa, bool recarregar) {
  if (!recarregar) {
    std::lock_guard<std::mutex> trava(mutex_);
    auto it = cache_.find(empresa);
    if (it != cache_.end()) return it->second;
  }
  TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, DataAtual());
  std::lock_guard<std::mutex> trava(mutex_);
  cache_[empresa] = c;
  return c;
}

void TnESocial::AtualizarEmpresas() {
  std::lock_guard<std::mutex> trava(mutex_);
  cache_.clear();
}

TneSocialVersaoLeiaute TnESocial::VersaoLeiauteEmpresa(int empresa) {
  const TeSocialCFGEmpresa c = PegarCFGEmpresa(empresa, true);
  if (!c.Existe) return TneSocialVersaoLeiaute::nvlNenhuma;
  int valor = c.VersaoLeiauteeSocial;
  if (valor == 0)
    valor = VarToIntDef(nDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "VERSAOLEIAUTEESOCIAL", ""), 0);
  return TneSocialVersaoLeiauteEnum::ValueToEnum(valor);
}

bool TnESocial::ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao) {
  const TneSocialVersaoLeiaute atual = VersaoLeiauteEmpresa(empresa);
  return atual != TneSocialVersaoLeiaute::nvlNenhuma &&
         OrdemVersaoLeiaute(atual) >= OrdemVersaoLeiaute(versao);
}

TnESocial& eSocialMox() {
  static TnESocial e;
  return e;
}

}  // namespace pl
