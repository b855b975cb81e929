#include "wagebase/dctfweb/nMoxDadosGPS.h"

#include "platform/core/Utilitarios.h"
#include "platform/db/ExecutarSQL.h"

namespace {
// The row whose DataInicial is the latest on or before the reference date.
const char* const kSQLGPS =
    "select g.PercDirAuton, g.CodigoImposto, g.VariacaoImposto, g.CodigoImposto13, g.VariacaoImposto13, "
    "g.Terceiros, g.CodigoImpostoTerc, g.VariacaoImpostoTerc, g.CodigoImpostoTerc13, g.VariacaoImpostoTerc13, "
    "g.PercParteEmp, g.PercParteSAT, g.PercParteTerc, g.PercEntFinanc, g.DataInicial, g.PercCoopTrab, "
    "g.PercIsencaoFilant, g.PercAcrescFAP, g.PercRATComProc, g.PercFAPComProc, g.PercTerComProc, "
    "g.CodigoProcessoJudAdmRat, g.CodigoProcessoJudAdmFap, g.CodigoProcessoJudAdmTer, K.Tipoenquad, g.CodigoFPAS, "
    "coalesce(O.AtivComComitante, '0') AtivComComitante, O.PorteEmp "
    "from GPS g "
    "left join CfgEmpresaKiv K on K.CodigoEmpresa = g.CodigoEmpresa "
    "left join CFGEMPRESAMOXOPCAO O on O.CodigoEmpresa = g.CodigoEmpresa and O.DataOpcao = "
    "(select max(O1.DataOpcao) from CFGEMPRESAMOXOPCAO O1 where O1.CodigoEmpresa = g.CodigoEmpresa "
    "and O1.DataOpcao <= g.DataInicial) "
    "where g.CodigoEmpresa = :pCodigoEmpresa and g.CodigoTabGPS = :pCodigoTabGPS "
    "and g.DataInicial = (select max(g1.DataInicial) from GPS g1 where g1.CodigoEmpresa = g.CodigoEmpresa "
    "and g1.CodigoTabGPS = g.CodigoTabGPS and g1.DataInicial <= cast(:pDataInicial as date)) "
    "order by g.DataInicial";

double Real(const pl::MapField& f) { return f->IsNull() ? 0 : f->AsFloat(); }
int Inteiro(const pl::MapField& f) { return pl::VarToIntDef(f->AsVariant(), 0); }
}  // namespace

TnDadosGPS::TnDadosGPS() { pl::RegistrarUtilitarios(this); }
TnDadosGPS::~TnDadosGPS() { pl::DesRegistrarUtilitarios(this); }

bool TnDadosGPS::CurDadosIsEmpty() const { return !curDados || curDados->IsEmpty(); }

void TnDadosGPS::GetDados() {
  if (FCarregado && curDados && FOldCodigoEmpresa == FCodigoEmpresa && FOldCodigoTabGPS == FCodigoTabGPS &&
      FOldDataInicial == FDataInicial)
    return;
  const pl::Variant valores{FCodigoEmpresa, FCodigoTabGPS, pl::Variant::FromDate(FDataInicial)};
  if (!curDados) {
    curDados = pl::ExecutarSQL(kSQLGPS, valores);
    FMapGPS = &curDados->Map<TnMapGPS>();
  } else {
    pl::RefreshSQL(*curDados, valores);
  }
  if (curDados->IsEmpty()) {
    PercDirAuton = PercEntFinanc = PercParteTerc = PercParteEmp = PercParteSAT = PercIsencaoFilant = PercAcrescFAP =
        PercFAPComProc = PercRATComProc = PercTerComProc = 0;
    CodigoImpostoTerc = CodigoImposto = Terceiros = VariacaoImposto = VariacaoImpostoTerc = VariacaoImposto13 =
        VariacaoImpostoTerc13 = CodigoImposto13 = CodigoImpostoTerc13 = CodigoProcessoJudAdmRat =
            CodigoProcessoJudAdmTer = CodigoProcessoJudAdmFap = PorteEmp = CodigoFPAS = Tipoenquad =
                AtivComComitante = 0;
    Data = 0;
  } else {
    curDados->First();
    const TnMapGPS& m = *FMapGPS;
    PercDirAuton = Real(m.PercDirAuton);
    PercEntFinanc = Real(m.PercEntFinanc);
    CodigoImpostoTerc = Inteiro(m.CodigoImpostoTerc);
    CodigoImposto = Inteiro(m.CodigoImposto);
    Terceiros = Inteiro(m.Terceiros);
    PercParteTerc = Real(m.PercParteTerc);
    PercParteEmp = Real(m.PercParteEmp);
    PercParteSAT = Real(m.PercParteSAT);
    Data = m.DataInicial->IsNull() ? 0 : m.DataInicial->AsDateTime();
    VariacaoImposto = Inteiro(m.VariacaoImposto);
    VariacaoImpostoTerc = Inteiro(m.VariacaoImpostoTerc);
    VariacaoImposto13 = Inteiro(m.VariacaoImposto13);
    VariacaoImpostoTerc13 = Inteiro(m.VariacaoImpostoTerc13);
    CodigoImposto13 = Inteiro(m.CodigoImposto13);
    CodigoImpostoTerc13 = Inteiro(m.CodigoImpostoTerc13);
    PercIsencaoFilant = Real(m.PercIsencaoFilant);
    PercAcrescFAP = Real(m.PercAcrescFAP);
    PercFAPComProc = Real(m.PercFAPComProc);
    PercRATComProc = Real(m.PercRATComProc);
    PercTerComProc = Real(m.PercTerComProc);
    CodigoProcessoJudAdmRat = Inteiro(m.CodigoProcessoJudAdmRat);
    CodigoProcessoJudAdmTer = Inteiro(m.CodigoProcessoJudAdmTer);
    CodigoProcessoJudAdmFap = Inteiro(m.CodigoProcessoJudAdmFap);
    PorteEmp = Inteiro(m.PorteEmp);
    CodigoFPAS = Inteiro(m.CodigoFPAS);
    Tipoenquad = Inteiro(m.Tipoenquad);
    AtivComComitante = Inteiro(m.AtivComComitante);
    // A rate under a judicial process replaces the plain one.
    if (CodigoProcessoJudAdmRat > 0) PercParteSAT = PercRATComProc;
    if (CodigoProcessoJudAdmFap > 0) PercAcrescFAP = PercFAPComProc;
    if (CodigoProcessoJudAdmTer > 0) PercParteTerc = PercTerComProc;
    if (AlteraImposto) AlteraImposto();
  }
  FOldCodigoEmpresa = FCodigoEmpresa;
  FOldCodigoTabGPS = FCodigoTabGPS;
  FOldDataInicial = FDataInicial;
  FCarregado = true;
}
