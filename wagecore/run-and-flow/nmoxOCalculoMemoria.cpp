// The run's share of the memory of calculation: the title and the union
// header of each employee's memory, the unused average options moved into
// the blocks of their events, the file name, and the run's sequences.
//
// Memory file: one plain text file per employee (UTF-8), written by the
// memory module as <folder>/<name>.txt, whole, replacing an earlier one. The
// first line is the memory's title ("Memória de Cálculo"); then one line per
// node of the tree, indented two blanks per level: the text, and, for lines
// with an amount, the amount. The name is "E" + company + "_F" + contract +
// the kind's suffix: "_PF dd_mm_yyyy" (vacation provision, acquisition start),
// "_P13dd_mm_yyyy" (13th-salary provision, initial date), "_PAdd_mm_yyyy"
// (vacation and intermittent kinds, acquisition start), "_Rdd_mm_yyyy"
// (terminations, termination date) or "_P" + calculation period.
#include <map>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool NaLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty() && !ds->Eof(); }

pl::TDateTime Data(const pl::TnClientDataSet* ds, int coluna) {
  if (!NaLinha(ds) || coluna >= ds->FieldCount() || ds->Fields(coluna)->IsNull()) return 0;
  return ds->Fields(coluna)->AsDateTime();
}

double Numero(const pl::TnClientDataSet* ds, int coluna) {
  if (!NaLinha(ds) || coluna >= ds->FieldCount() || ds->Fields(coluna)->IsNull()) return 0;
  return ds->Fields(coluna)->AsFloat();
}

std::string Barras(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }
std::string Sublinhados(pl::TDateTime d) { return pl::FormatDateTime("dd_mm_yyyy", d); }

bool Intermitente(int tipo) {
  return tipo == tncfIntermitenteMensal || tipo == tncfIntermitenteCompl || tipo == tncfIntermitenteAdiant;
}

}  // namespace

std::string TmoxOCalculo::GetTextoMemCalc() {
  const TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string inicio =
      "Empresa: " + std::to_string(c.FCodigoEmpresa) + " Funcionário: " + std::to_string(c.FCodigoFuncContr);
  if (c.FCalculandoProvisao) {
    if (tipo == tncfFerias) return inicio + " Provisão Férias: " + Barras(Data(c.curReciboFerias.get(), 5));
    return inicio + " Provisão 13º: " + Barras(c.FDataInicial);
  }
  if (tipo == tncfFerias || tipo == tncfFeriasColet)
    return inicio + " Período Aquisitivo: " + Barras(Data(c.curReciboFerias.get(), 5));
  if (c.FCalculandoResilicao)
    return "Empresa: " + std::to_string(c.FCodigoEmpresa) + " Professor: " + std::to_string(c.FCodigoFuncContr) +
           " Resilição: " + Barras(Data(c.curRescisao.get(), 8));
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl)
    return inicio + " Rescisão: " + Barras(Data(c.curRescisao.get(), 8));
  if (Intermitente(tipo)) return inicio + " Código Convocação: " + std::to_string(c.FcodigoConvocacao);
  return inicio + " Período Cálculo: " + std::to_string(c.FCodigoPerCalc);
}

std::string TmoxOCalculo::GetArquivoMemCalc() {
  const TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string inicio = "E" + std::to_string(c.FCodigoEmpresa) + "_F" + std::to_string(c.FCodigoFuncContr);
  if (c.FCalculandoProvisao) {
    if (tipo == tncfFerias) return inicio + "_PF " + Sublinhados(Data(c.curReciboFerias.get(), 5));
    return inicio + "_P13" + Sublinhados(c.FDataInicial);
  }
  if (Intermitente(tipo) || tipo == tncfFerias || tipo == tncfFeriasColet)
    return inicio + "_PA" + Sublinhados(Data(c.curReciboFerias.get(), 5));
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl)
    return inicio + "_R" + Sublinhados(Data(c.curRescisao.get(), 8));
  return inicio + "_P" + std::to_string(c.FCodigoPerCalc);
}

void TmoxOCalculo::PrepararMemoriaCalc() {
  TCalculoContainer& c = *FContainer;
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  mem->NovaMemoria();
  mem->SetTipoItemCalculo(1);
  const int raiz = mem->GerarMemCalculoID("Memória de Cálculo", GetTextoMemCalc());

  const pl::TnClientDataSet* sind = c.curSindicato.get();
  const std::string codigo = NaLinha(sind) ? sind->Fields(0)->AsString() : std::string();
  mem->IdSindicato = mem->AddMemCalc(0, "Sindicato (" + codigo + ")", 0, 0, raiz, 1, 1, 1);
  auto linha = [&](const std::string& texto, double valor) {
    mem->AddMemCalc(0, texto, valor, 0, mem->IdSindicato, 1, 1, 1);
  };
  if (Numero(sind, 69) == 2) linha("Tipo Média Provisão (Utiliza mês da provisão para média)", 2);
  if (Numero(sind, 9) == 1) {
    linha("Tipo Média Horas Extra (Média Hora Extra Aquisitivo)", 1);
    const pl::TnClientDataSet* rec = c.curReciboFerias.get();
    if (NaLinha(rec) && rec->FieldCount() > 16 && !rec->Fields(5)->IsNull())
      linha("Período Aquisitivo: " + rec->Fields(5)->AsString() + " à " + rec->Fields(16)->AsString(), 0);
  } else {
    linha("Tipo Média Horas Extra (Ultimos Meses)", 2);
  }
  linha("Meses Média", Numero(sind, 6));
  linha("Divisor Média", Numero(sind, 7));
  linha("Maior Média", Numero(sind, 8));
  const double moeda = Numero(sind, 18);
  if (moeda > 0) {
    linha("Moeda", moeda);
    static const char* const kDiaConversao[] = {
        "Dia Conversão: Data Inicial do Cálculo",   "Dia Conversão: Data Final do Cálculo",
        "Dia Conversão: Data do Pagamento",         "Dia Conversão: Indice Acumulado",
        "Dia Conversão: Indice Acumulado Composto", "Dia Conversão: Indice Acumulado IGP-M"};
    const double dia = Numero(sind, 19);
    const int tipoDia = static_cast<int>(dia);
    if (tipoDia >= 1 && tipoDia <= 6 && dia == tipoDia) linha(kDiaConversao[tipoDia - 1], dia);
  }

  if (c.FCalculandoProvisao) mem->IdProvisaoRemuneracao = mem->AddMemCalc(0, "Provisão Remuneração", 0, 3, raiz, 1, 1, 1);
  const int tipo = c.FCodigoTipoCalc;
  if (mem->IdRemuneracaoRescisao == 0 && (tipo == tncfRescisao || tipo == tncfRescisaoCompl))
    mem->IdRemuneracaoRescisao = mem->AddMemCalc(0, "Remuneração Rescisão", 0, 0, raiz, 1, 1, 1);
}

void TmoxOCalculo::UnificarMediasMemCalc() {
  if (!FContainer->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  // A copy: deleting a block also drops it from the module's dictionary.
  const std::map<int, int> naoUtilizadas = mem->IdNaoUtilizadasPorEvento;
  for (const auto& [evento, bloco] : naoUtilizadas) {
    const int destino = mem->GetIDByCodigo(evento, 1);
    if (destino < 1) continue;
    mem->TransferirDados(bloco, destino);
    mem->ExcluirMemCalculo(bloco);
  }
}

pl::Variant TmoxOCalculo::GerarSeqHistCalculoMensal() {
  if (!FSeqHistCalculoMensal) FSeqHistCalculoMensal = std::make_shared<TnReservaSequencia>("GENHISTCALCULOMENSAL");
  return pl::Variant(FSeqHistCalculoMensal->Proximo());
}
