#pragma once
// The bank salary exporters by bank code and layout identifier (the export
// screen's CodigoBanco and Banco): a layout identifier that names a variant
// of the bank selects it; any other selects the bank's default layout.
#include <memory>
#include <string>

class TmoxOExportBase;

// The class name of the exporter, or a raise of "Banco <código> não
// disponível para Exportação de Salários!" when the bank has no layout.
std::string NomeClasseExportadorSalario(int codigoBanco, int banco);
// A new exporter of that class; a layout not built yet raises
// "<Classe>: não disponível ainda" (never another layout in its place).
std::unique_ptr<TmoxOExportBase> CriarExportadorSalario(int codigoBanco, int banco);
