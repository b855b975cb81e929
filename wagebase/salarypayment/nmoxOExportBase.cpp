// The base of the bank salary exporters.
#include "platform/core/Config.h"
#include "platform/ui/Aviso.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

// Collects the parameters of one bank salary export and hands them to a TmoxOGerarSalario, which
// gathers the payment data. GetGerarSalario creates that generator on first use and lends it the
// notice manager owned here; a generator given through SetGerarSalario is used as it stands,
// without that wiring. Executar copies the fields as they are at that moment, so they must be set
// before it runs.
TmoxOExportBase::TmoxOExportBase() : FGerenteAviso(std::make_unique<pl::TnAviso>()) {}

TmoxOExportBase::~TmoxOExportBase() {
  // The generator holds a bare pointer to the notice manager, so it has to go first.
  FGerarSalario.reset();
  FGerenteAviso.reset();
}

TmoxOGerarSalario& TmoxOExportBase::GetGerarSalario() {
  if (!FGerarSalario) {
    FGerarSalario = std::make_unique<TmoxOGerarSalario>();
    FGerarSalario->GerenteAviso = FGerenteAviso.get();
    FGerarSalario->MsgCancelar = MsgCancelar;
  }
  return *FGerarSalario;
}

void TmoxOExportBase::SetGerarSalario(std::unique_ptr<TmoxOGerarSalario> gerador) {
  FGerarSalario = std::move(gerador);
}

void TmoxOExportBase::Executar() {
  TmoxOGerarSalario& g = GetGerarSalario();
  g.CodigoEmpresa = CodigoEmpresa;
  g.CodigoEstab = CodigoEstab;
  g.CodigoEmpEmp = CodigoEmpEmp;
  g.Estabs = Estabs;
  g.TipoOperacao = TipoOperacao;
  g.QualBanco = QualBanco;
  g.IgnoraBanco = IgnoraBanco;
  g.CodigoFuncContr = CodigoFuncContr;
  g.CodigoTerc = CodigoTerc;
  g.NumeroRPA = NumeroRPA;
  g.CodigoBanco = CodigoBanco;
  g.AgenciaEmpresa = AgenciaEmpresa;
  g.CodigoConta = NumeroConta;
  g.AgenciaFunc = AgenciaFunc;
  g.PensaoJud = PensaoJud;
  g.GerarValor = GerarValor;
  g.TipoConta = TipoConta;
  g.DataGerac = DataGerac;
  g.DataPgto = DataPgto;
  g.DataInicial = DataInicial;
  g.DataFinal = DataFinal;
  // The order list is emptied, so a run prepared here is sorted by the built-in order GerarDados
  // has for the bank.
  g.Ordenar.clear();
  g.CodigoDissidio = CodigoDissidio;
  g.CodigoPerCalcAg = CodigoPerCalcAg;
  g.CodigoPerCalculo = CodigoPerCalculo;
  g.Organs = Organs;
  g.CodigoEmp = CodigoEmp;
  g.CodigoSind = CodigoSind;
  g.CodigoTipoContr = CodigoTipoContr;
  g.CodigoTipoCalc = CodigoTipoCalc;
  g.TipoContr = TipoContr;
  g.ValorLiqDe = ValorLiqDe;
  g.ValorLiqAte = ValorLiqAte;
  g.NSA = NSA;
  g.FormaLancamento = FormaLancamento;
  g.Banco = Banco;
}

int TmoxOExportBase::PegarNSA() const { return pl::nConfig().GetEhDataFixa() ? 1 : NSA; }
